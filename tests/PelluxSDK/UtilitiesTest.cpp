/*
 * Pins down the edge cases of the SDK's helpers: parsing and printing numbers, splitting times,
 * printing events, converting screen sizes, and keeping preferences as JSON texts or as files. The
 * number and event helpers need no engine and run as plain tests. The others use the engine
 * fixture, whose device metrics, network state and data folder the tests change directly.
 * Conversions and reads that cannot succeed are expected to give the caller's default.
 */
#include "PelluxSDK/Scripts/Utilities/SdkEventUtils.h"
#include "PelluxSDK/Scripts/Utilities/SdkFilePrefs.h"
#include "PelluxSDK/Scripts/Utilities/SdkNativePlugin.h"
#include "PelluxSDK/Scripts/Utilities/SdkNumberUtils.h"
#include "PelluxSDK/Scripts/Utilities/SdkScreenUtils.h"
#include "PelluxSDK/Scripts/Utilities/SdkTypedPrefs.h"
#include "PelluxSDK/Scripts/Utilities/SdkUtils.h"
#include "support/EngineTest.h"

#include <nlohmann/json.hpp>

namespace tapgrove::Pellux {
namespace {

using namespace SdkNumberUtils;
using namespace SdkScreenUtils;
using SdkUtilities = EngineTest;

TEST(SdkNumbers, EveryNumberStyleParsesAndTheRestGivesTheDefault)
{
    // No text in the table parses to 77, so seeing it proves that the default was returned.
    constexpr int None = 77;
    struct Case {
        const char* text;
        std::int64_t whole;
        double real;
    };
    // Brackets or a trailing minus negate, and commas after the first digit are skipped wherever
    // they stand, so "1,5" is 15. An exponent is applied before the test for wholeness: 1200E-2 is
    // 12, but .5 has no whole value. 1e19 is beyond 64 bits and 1e999 beyond a double.
    // 9007199254740993 is 2^53 + 1, which a long keeps exactly and a double rounds to the even
    // neighbour below.
    const Case cases[] = {
        {" +12 ", 12, 12},
        {"1,5", 15, 15},
        {"(¤1,000)", -1000, -1000},
        {"4-", -4, -4},
        {"2.50e1", 25, 25},
        {"1200E-2", 12, 12},
        {".5", None, 0.5},
        {"-0.0", 0, 0},
        {"1e19", None, 1e19},
        {"1e999", None, None},
        {"", None, None},
        {"-", None, None},
        {"--1", None, None},
        {",1", None, None},
        {"1.2.3", None, None},
        {"1e", None, None},
        {"0x10", None, None},
        {"NaN", None, None},
        {"1e99999999999", None, None},
        {"9007199254740993", 9007199254740993, 9007199254740992.0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ConvertStringToLong(c.text, None), c.whole) << c.text;
        EXPECT_EQ(ConvertStringToDouble(c.text, None), c.real) << c.text;
    }
    // One more than the largest 32-bit int gives the default and does not wrap round.
    EXPECT_EQ(ConvertStringToInt("2147483648", None), None);
    EXPECT_EQ(ConvertStringToFloat(ConvertNumberToString(1e-7f), None), 1e-7f);
}

TEST(SdkNumbers, BooleanWords)
{
    for (const char* word : {"1", "TRUE", "t", "Yes", "y", "on"})
        EXPECT_TRUE(ConvertStringToBool(word, false)) << word;
    // The empty text is a word for false and overrides a default of true, whereas an unknown word
    // such as "maybe" leaves the default standing. Surrounding spaces are not trimmed here, unlike
    // in the number parsers.
    for (const char* word : {"0", "False", "f", "NO", "n", "off", ""})
        EXPECT_FALSE(ConvertStringToBool(word, true)) << word;
    EXPECT_TRUE(ConvertStringToBool("maybe", true));
    EXPECT_FALSE(ConvertStringToBool(" true", false));
}

TEST(SdkNumbers, SecondsSplitIntoDaysAndAClock)
{
    // 93784.9 is 86400 + 2 * 3600 + 3 * 60 + 4.9, and the fraction is cut off. A negative time
    // counts as zero.
    EXPECT_EQ(GetTimeParamsFromSeconds(93784.9), (TimeParams{1, 2, 3, 4}));
    EXPECT_EQ(GetTimeParamsFromSeconds(-5), (TimeParams{0, 0, 0, 0}));
}

TEST(SdkEvents, OnlyNumbersStandWithoutQuotes)
{
    EXPECT_EQ(
        SdkEventUtils::ConvertEventToString("win", {{"n", 1.5}, {"id", "a"}, {"ok", true}, {"none", std::nullopt}}),
        R"(win {"n": 1.5, "id": "a", "ok": "True", "none": ""})");
    EXPECT_EQ(SdkEventUtils::ConvertEventToString("win", {}), "win");
}

TEST_F(SdkUtilities, DensityConversionsRoundHalvesToEven)
{
    struct Case {
        float dpi, size;
        int pixels, dp;
    };
    // Pixels are size * dpi / 160: 50 at 264 dpi is 82.5, which goes to the even 82. A dpi of 0
    // gives the same results as 264. A dpi of 0.5 works out as 0.75, so 640 becomes 3 pixels and,
    // the other way, 136533 dp.
    for (const Case& c :
         {Case{160, 2.5f, 2, 2}, Case{264, 50, 82, 30}, Case{0, 50, 82, 30}, Case{0.5f, 640, 3, 136533}}) {
        GetDevice().metrics.dpi = c.dpi;
        EXPECT_EQ(ConvertDpToPixel(c.size), c.pixels) << c.dpi;
        EXPECT_EQ(ConvertPixelToDp(c.size), c.dp) << c.dpi;
    }
}

TEST_F(SdkUtilities, ScreenShapes)
{
    struct Case {
        Vec2 size;
        const char* shape;
    };
    // A square screen is neither portrait nor landscape, yet counts as a tablet. The last two
    // sizes sit on either side of a limit: 1349 on the longer side is small, 1350 is not.
    for (const Case& c : {Case{{1080, 1920}, "portrait"}, Case{{1536, 2048}, "portrait tablet"},
                          Case{{1349, 720}, "landscape small"}, Case{{1350, 1350}, " tablet"}}) {
        GetDevice().metrics.size = c.size;
        EXPECT_EQ(fmt::format("{}{}{}{}", IsPortrait() ? "portrait" : "", IsLandscape() ? "landscape" : "",
                              IsTablet() ? " tablet" : "", IsSmallScreen() ? " small" : ""),
                  c.shape);
    }
}

TEST_F(SdkUtilities, TheDeviceAnswersForTheNetwork)
{
    EXPECT_EQ(SdkUtils::GetInternetString(), "Wifi");
    GetDevice().reachability = Reachability::CarrierData;
    EXPECT_EQ(SdkUtils::GetInternetString(), "Carrier");
    EXPECT_TRUE(SdkUtils::IsNetworkReachable());
    SetOnline(false);
    EXPECT_EQ(SdkUtils::GetInternetString(), "NotConnect");

    EXPECT_TRUE(SdkNativePlugin::OpenWifiSetting());
    EXPECT_EQ(GetDevice().networkSettingsOpened, 1);
    EXPECT_EQ(SdkNativePlugin::GetAdmobAdaptiveBannerHeight(), 50);
}

TEST_F(SdkUtilities, TypedPreferencesAreJsonTexts)
{
    using namespace SdkTypedPrefs;
    SetVector3("place", {1, 2.5f, -3});
    SetColor("tint", {0, 0.5f, 1, 1});
    SetList<int>("levels", {3, 1});
    SetBool("flag", true);
    // Valid JSON whose members have the wrong types: "x" is a text and "list" a number. Reads of
    // either kind must give the caller's default and not throw.
    Prefs::SetString("damaged", R"({"x": "one", "list": 4})");

    EXPECT_EQ(Prefs::GetString("place"), R"({"x":1.0,"y":2.5,"z":-3.0})");
    EXPECT_EQ(Prefs::GetString("levels"), R"({"list":[3,1]})");
    EXPECT_EQ(GetVector3("place"), Vec3(1, 2.5f, -3));
    EXPECT_EQ(GetColor("tint"), (Color{0, 0.5f, 1, 1}));
    EXPECT_EQ(GetList<int>("levels"), (std::vector{3, 1}));
    EXPECT_TRUE(GetBool("flag"));
    // With no default passed, an absent rotation is the identity, not four zeros.
    EXPECT_EQ(GetQuaternion("absent"), Quaternion(0, 0, 0, 1));
    EXPECT_EQ(GetVector2("damaged", {4, 5}), Vec2(4, 5));
    EXPECT_EQ(GetList<int>("damaged", {9}), std::vector{9});
}

TEST_F(SdkUtilities, FilePreferencesStayInsideTheDataFolder)
{
    EXPECT_EQ(SdkFilePrefs::GetString("note", "none"), "none");
    EXPECT_TRUE(SdkFilePrefs::SetString("note", "你好"));
    EXPECT_EQ(dataFolder.Read("am_note"), "你好");
    EXPECT_EQ(SdkFilePrefs::GetString("note", "none"), "你好");

    // Creates the folder am_folder, so that the path through ".." below could resolve to the
    // existing file "secret". The refusal therefore comes from the path itself and not from a
    // missing folder.
    dataFolder.Write("am_folder/file", "");
    dataFolder.Write("secret", "kept");
    EXPECT_EQ(SdkFilePrefs::GetString("folder/../secret", "none"), "none");
    EXPECT_FALSE(SdkFilePrefs::SetString("folder/../secret", "lost"));
    EXPECT_EQ(dataFolder.Read("secret"), "kept");
    EXPECT_FALSE(SdkFilePrefs::SetString("folder", "a folder is in the way"));
}

} // namespace
} // namespace tapgrove::Pellux

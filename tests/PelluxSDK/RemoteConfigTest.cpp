/*
 * Checks the order in which a remote value is looked up: a fetched text, then one stored in the
 * preferences, then an authored default, then the caller's own. A text that cannot be read as the
 * wanted kind drops out, and the next source is tried. The tests seed the preferences and the data
 * folder before they create the SDK, read once while only stored values can answer, and again once
 * the services have answered.
 */
#include "PelluxSDK/Scripts/Managers/RemoteConfigManager.h"
#include "PelluxSDK/SdkFoundationTest.h"
#include "engine/platform/Prefs.h"

namespace tapgrove::Pellux {
namespace {

using Remote = RemoteConfigManager;
using SdkRemoteConfig = SdkFoundationTest;
using SdkRemoteConfigThread = SdkFoundationTest;

// The first of two entries with one key wins, so "long" is 5 and not 6, and its leading space is
// dropped. The last two do not parse as their declared types, so they count as absent.
constexpr std::string_view Defaults = R"([
    {"key": "long", "type": "Long", "value": " 5"}, {"key": "long", "type": "Long", "value": "6"},
    {"key": "double", "type": "Double", "value": "2.5"}, {"key": "flag", "type": "Boolean", "value": " TRUE "},
    {"key": "text", "type": "String", "value": "7"},
    {"key": "yes", "type": "Boolean", "value": "yes"}, {"key": "grouped", "type": "Long", "value": "1,000"}])";

TEST_F(SdkRemoteConfig, AnAuthoredDefaultOfTheRightKindBeatsTheCallers)
{
    // Without an SDK object the getter still works and hands back the caller's value.
    EXPECT_EQ(Remote::GetLong("long", 9), 9);
    CreateSdk("{}", Defaults);

    struct Case {
        const char* key;
        const char* text;
        std::int64_t whole;
        double real;
        bool flag;
    };
    // Numbers convert between the numeric kinds, so 2.5 reads as the whole number 2, but a String
    // default of "7" never answers GetLong, which gives the caller's 9.
    for (const Case& c :
         {Case{"long", "5", 5, 5, false}, Case{"double", "2.5", 2, 2.5, false}, Case{"flag", "True", 9, 9, true},
          Case{"text", "7", 9, 9, false}, Case{"yes", "mine", 9, 9, false}, Case{"grouped", "mine", 9, 9, false}}) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(Remote::GetString(c.key, "mine"), c.text);
        EXPECT_EQ(Remote::GetLong(c.key, 9), c.whole);
        EXPECT_EQ(Remote::GetDouble(c.key, 9), c.real);
        EXPECT_EQ(Remote::GetBoolean(c.key, false), c.flag);
    }
}

TEST_F(SdkRemoteConfigThread, EmptyAndUnreadableTextsFallThrough)
{
    Prefs::SetString("rc_withdrawn", "3");
    Prefs::SetString("rc_long", "many");
    dataFolder.Write("remote-config.json", R"({"double": "much", "empty": ""})");
    CreateSdk("{}", Defaults);
    EXPECT_EQ(Remote::GetLong("long", 9), 5);

    AwaitServices();
    // The fetched values lack this key, so its text is now empty, while the stored 3 still answers
    // as a number.
    EXPECT_EQ(Remote::GetString("withdrawn", "mine"), "");
    EXPECT_EQ(Remote::GetLong("withdrawn", 9), 3);
    EXPECT_EQ(Remote::GetDouble("double", 9), 2.5);
    EXPECT_EQ(Remote::GetLong("empty", 9), 9);
    // For a boolean the empty text is a readable false, so it beats the caller's true.
    EXPECT_FALSE(Remote::GetBoolean("empty", true));
    EXPECT_EQ(Remote::GetString("text"), "7");
}

TEST_F(SdkRemoteConfigThread, ListenersHearOfEveryOutcome)
{
    dataFolder.Write("remote-config.json", "{");
    const SceneObject& sdk = CreateSdk();
    std::vector<bool> outcomes;
    // Calling value() relies on the outcome being set before the listeners run; it would throw on
    // an empty optional.
    Remote::OnInitialized().Add(&sdk, [&] { outcomes.push_back(Remote::IsInitialized().value()); });
    AwaitServices();
    EXPECT_TRUE(TakeError("RemoteConfig: Initialization failed. Reason: Fetch Failure"));

    dataFolder.Write("remote-config.json", "{}");
    Remote::Instance()->Initialize();
    AwaitServices();
    EXPECT_THAT(outcomes, testing::ElementsAre(false, true));
}

} // namespace
} // namespace tapgrove::Pellux

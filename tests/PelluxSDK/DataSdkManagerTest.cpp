/*
 * Builds the SDK from small JSON settings and reads the results back through static calls. Saved
 * preferences and the data folder outlive Restart, so a second CreateSdk acts as a later launch of
 * the same install. Remote values take effect only after AwaitServices.
 */
#include "PelluxSDK/Scripts/Managers/DataSdkManager.h"

#include "PelluxSDK/SdkFoundationTest.h"

namespace tapgrove::Pellux {
namespace {

using SdkData = SdkFoundationTest;

TEST_F(SdkData, TheFirstOpenSavesAUserIdAndSeedsTheListedKeysOnce)
{
    // Entries are split at CR LF alone. This text gives "a", an empty entry that must be skipped,
    // " b" with its space, and "c\nd" with its lone line feed.
    const std::string_view settings = R"({"PREFS_GEN_KEYS": "a\r\n\r\n b\r\nc\nd"})";
    CreateSdk(settings);
    const std::string id = DataSdkManager::UserId();
    EXPECT_TRUE(DataSdkManager::IsFirstOpen());
    EXPECT_THAT(id, testing::MatchesRegex("[0-9A-F]{32}"));
    EXPECT_THAT(dataFolder.Read("prefs.json"), testing::HasSubstr(id));
    for (const char* key : {"a", " b", "c\nd"})
        EXPECT_THAT(Prefs::GetInt(key), testing::AllOf(testing::Ge(1), testing::Le(9998))) << key;
    EXPECT_FALSE(Prefs::Has(""));
    EXPECT_EQ(Prefs::GetInt("app_data_init_done"), 1);

    // Zero lies outside the seeded range of 1 to 9998, so a second seeding could not go unnoticed.
    Prefs::SetInt("a", 0);
    Restart();
    CreateSdk(settings);
    EXPECT_FALSE(DataSdkManager::IsFirstOpen());
    EXPECT_EQ(DataSdkManager::UserId(), id);
    EXPECT_EQ(Prefs::GetInt("a"), 0);
}

TEST_F(SdkData, AShortSessionTimeOutMeansHalfAnHour)
{
    // Ten seconds is the lowest value taken as written; 9 falls back to 1800.
    for (const auto& [authored, read] : {std::pair{9, 1800}, std::pair{10, 10}}) {
        Restart();
        CreateSdk(Format(R"({{"SESSION_TIME_OUT": {0}}})", authored));
        EXPECT_EQ(DataSdkManager::Analytics::SessionTimeOut(), read);
    }
}

TEST_F(SdkData, RemoteSwitchesRemoveAdFormats)
{
    dataFolder.Write("remote-config.json", R"({"ad_inters_active": "false", "ad_openad_active": "off"})");
    CreateSdk();
    // The file already switches interstitials off, but nothing has read it yet.
    EXPECT_FALSE(DataSdkManager::IsRemoveInters());
    AwaitServices();
    EXPECT_TRUE(DataSdkManager::IsRemoveInters());
    EXPECT_TRUE(DataSdkManager::IsRemoveOpenAd());
    EXPECT_FALSE(DataSdkManager::IsRemoveBanner());
}

TEST_F(SdkData, OnlyUserDataAndAdUnitsCanBeReadWithoutAManager)
{
    EXPECT_THROW(DataSdkManager::IsSdkAutoInit(), std::logic_error);
    EXPECT_TRUE(DataSdkManager::Applovin::AdUnits().empty());

    // The flag is stored as an integer, and a 2 does not count as consent.
    Prefs::SetInt("app_age_consent_submited", 2);
    EXPECT_FALSE(DataSdkManager::UserData::IsAgeConsentSubmited());
    DataSdkManager::UserData::SetAgeConsentSubmited(true);
    EXPECT_TRUE(DataSdkManager::UserData::IsAgeConsentSubmited());
}

} // namespace
} // namespace tapgrove::Pellux

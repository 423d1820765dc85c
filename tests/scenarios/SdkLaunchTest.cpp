/*
 * Follows the start-up of the SDK through the traces it leaves: saved preferences, the lines sent
 * to analytics and attribution, and the remote configuration values that can be read. The tests
 * launch the game several times on one data folder, so what an earlier launch stored is the
 * starting point of the next. Configuration comes from a file in that folder or from a loopback
 * server, and has to be in place before the launch that should see it.
 */
#include "PelluxSDK/Scripts/Managers/RemoteConfigManager.h"
#include "engine/platform/Application.h"
#include "engine/platform/Workers.h"
#include "engine/scene/Scene.h"
#include "services/local/LocalRemoteConfig.h"
#include "support/Journals.h"
#include "support/LoopbackServer.h"
#include "support/ScenarioTest.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace tapgrove {
namespace {

using Pellux::RemoteConfigManager;
using testing::Contains;
using testing::IsSupersetOf;

class SdkLaunch : public ScenarioTest {
protected:
    // Throws if the file is not valid JSON. The tests quit the game before they call it.
    nlohmann::json SavedPrefs() const { return nlohmann::json::parse(dataFolder.Read("prefs.json")); }

    void RunBriefly()
    {
        Launch();
        Wait(0.5);
    }
};

using SdkLaunchThread = SdkLaunch;

TEST_F(SdkLaunch, AFirstAndASecondLaunchLeaveTheirTraces)
{
    dataFolder.Write("remote-config.json", R"({"greeting": "hello", "old": "1"})");
    RunBriefly();
    Quit();
    const nlohmann::json first = SavedPrefs();
    EXPECT_THAT(first.value("app_user_id", ""), testing::MatchesRegex("[0-9A-F]{32}"));
    EXPECT_EQ(first.value("prop_session_count", 0), 1);
    EXPECT_EQ(first.value("rc_greeting", ""), "hello");
    EXPECT_THAT(
        AnalyticsLines(dataFolder),
        IsSupersetOf<std::string>({"first_open_date=20250601", "first_open_version=" + Application::Version(),
                                   "session_count=1", R"(app_sesion_start {"status":"network_on","count":"1"})"}));

    // Emptied so that the lines read below belong to the second launch; the "first_open" lines of
    // the first would fail the last check.
    dataFolder.Write("analytics.jsonl", "");
    dataFolder.Write("remote-config.json", R"({"greeting": "again"})");
    RunBriefly();
    Quit();
    const nlohmann::json second = SavedPrefs();
    EXPECT_EQ(second.at("app_user_id"), first.at("app_user_id"));
    EXPECT_EQ(second.value("prop_session_count", 0), 2);
    EXPECT_EQ(second.value("rc_greeting", ""), "again");
    // The second configuration has no "old", so this value can only come from what the first
    // launch stored.
    EXPECT_EQ(second.value("rc_old", ""), "1");
    EXPECT_THAT(AnalyticsLines(dataFolder),
                IsSupersetOf({"session_count=2", R"(app_sesion_start {"status":"network_on","count":"2"})"}));
    EXPECT_THAT(AnalyticsLines(dataFolder), Not(Contains(testing::StartsWith("first_open"))));
}

TEST_F(SdkLaunch, TheGamesOwnEventsReachBothServicesFromALaterScene)
{
    RunBriefly();
    Scene::Load("Gameplay");
    Frames(2);
    EXPECT_THAT(AnalyticsLines(dataFolder), Contains(testing::StartsWith("level_start {")));
    EXPECT_THAT(AttributionLines(dataFolder), Contains(testing::StartsWith("level_start {")));
}

TEST_F(SdkLaunchThread, ReadsFallFromLiveValuesToTheCacheToTheDefaults)
{
    LoopbackServer server;
    options.remoteConfigUrl = server.Serve("/config", {.body = R"({"step": "1"})"});
    RunBriefly();
    // The launch above has stored step 1. The server now answers 2, which tells a live value from
    // a stored one.
    server.Serve("/config", {.body = R"({"step": "2"})"});

    struct Case {
        ServiceHealth health;
        // False is a fetch that failed, true one that succeeded, and no value one that is still
        // unanswered.
        std::optional<bool> outcome;
        int step;
    };
    // `Up` has to come last: it brings in step 2, while each case expects to start from a stored
    // 1.
    for (const Case& c : {Case{ServiceHealth::Down, false, 1}, Case{ServiceHealth::Silent, std::nullopt, 1},
                          Case{ServiceHealth::Up, true, 2}}) {
        SCOPED_TRACE(EnumName(c.health));
        options.remoteConfig =
            std::make_shared<LocalRemoteConfig>(dataFolder.Path(), options.remoteConfigUrl, c.health);
        Launch();
        // Read before any time passes, so the stored value answers even where the service is up.
        EXPECT_EQ(RemoteConfigManager::GetLong("step", 9), 1);
        Wait(0.5);
        EXPECT_EQ(RemoteConfigManager::IsInitialized(), c.outcome);
        EXPECT_EQ(RemoteConfigManager::GetLong("step", 9), c.step);
        // The server does not send this key, and the answer differs from the fallback passed in,
        // so it comes from the defaults set by the game. "unknown" has no default there, and the 9
        // passed in is returned.
        EXPECT_TRUE(RemoteConfigManager::GetBoolean("ad_banner_active", false));
        EXPECT_EQ(RemoteConfigManager::GetLong("unknown", 9), 9);
        EXPECT_EQ(TakeError("Reason: FetchAsync incomplete: Status 'Faulted'"), c.health == ServiceHealth::Down);
    }
}

TEST_F(SdkLaunchThread, QuittingAtAnyStepOfTheStartUpIsHarmless)
{
    constexpr int Launches = 8;
    for (int frames = 0; frames < Launches; ++frames) {
        Launch();
        Frames(frames);
        // The harness lets workers settle after a frame, so set some going by hand.
        RemoteConfigManager::Instance()->Initialize();
        // Starts the work and quits at once, so that the quit meets workers that are still busy.
        Workers::Dispatch();
        Quit();
    }
    // Every launch counts as a session, even the one that quits after 0 frames, which makes 8 for
    // 0 to 7 frames.
    EXPECT_EQ(SavedPrefs().value("prop_session_count", 0), Launches);
}

} // namespace
} // namespace tapgrove

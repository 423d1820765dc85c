/*
 * Exercises the local analytics, attribution and remote config services, each made by the test
 * itself over the fixture's data folder. Analytics is judged by its journal and the log,
 * attribution by the callbacks it makes, and remote config by the values it gives after fetching
 * from a loopback server. `Frames` is what lets pending answers arrive before a test looks at
 * them.
 */
#include "engine/platform/Files.h"
#include "services/local/LocalAnalytics.h"
#include "services/local/LocalAttribution.h"
#include "services/local/LocalRemoteConfig.h"
#include "support/EngineTest.h"
#include "support/Journals.h"
#include "support/LoopbackServer.h"

#include <gmock/gmock.h>

#include <thread>

namespace tapgrove {
namespace {

using testing::ElementsAre;
using LocalServicesTest = EngineTest;
using LocalServicesThreadTest = EngineTest;
using LocalServicesDeathTest = EngineTest;

TEST_F(LocalServicesTest, AJournalThatCannotBeWrittenIsReportedOnce)
{
    // A folder that has the journal's name keeps the file from being opened for writing.
    Files::CreateFolder(dataFolder.PathOf("analytics.jsonl"));
    LocalAnalytics analytics(dataFolder.Path());
    analytics.LogEvent("first", {});
    analytics.SetUserProperty("second", "");
    EXPECT_EQ(CountLogged("not being recorded"), 1);
    // Claims the error, which would otherwise fail the test when the fixture is destroyed.
    EXPECT_TRUE(TakeError("analytics.jsonl"));
}

// GoogleTest runs suites whose names end in "DeathTest" before the others, since forking is best
// done while few threads exist.
TEST_F(LocalServicesDeathTest, AnUncaughtExceptionIsRecordedAsFatal)
{
    LocalAnalytics analytics(dataFolder.Path());
    analytics.ReportUncaughtExceptionsAsFatal(true);
    // The statement runs in a child process, where an exception that leaves a thread's function
    // ends in `std::terminate`. The parent lives on and can read the line that the child left in
    // the shared folder.
    EXPECT_DEATH(std::thread([] { throw std::runtime_error("broken"); }).join(), "");
    EXPECT_THAT(AnalyticsLines(dataFolder), ElementsAre(R"(app_exception {"fatal":1,"message":"broken"})"));
}

TEST_F(LocalServicesThreadTest, TheAttributionListenerHearsOnAWorkerAsTheHealthSays)
{
    struct Case {
        ServiceHealth health;
        const char* heard;
    };
    // A silent service calls neither callback, so `heard` has to stay empty.
    for (const Case& c :
         {Case{ServiceHealth::Up, "Organic"}, Case{ServiceHealth::Down, "failed"}, Case{ServiceHealth::Silent, ""}}) {
        LocalAttribution attribution(dataFolder.Path(), c.health);
        std::string heard;
        const auto onSuccess = [&, main = std::this_thread::get_id()](const std::string& data) {
            EXPECT_NE(std::this_thread::get_id(), main);
            heard = attribution.ParseCallback(data).at(0).second;
        };
        attribution.Initialize("key", "app", {onSuccess, [&](const std::string&) { heard = "failed"; }});
        attribution.Start();
        Frames();
        EXPECT_EQ(heard, c.heard);
    }
}

TEST_F(LocalServicesThreadTest, RemoteValuesCountOnceFetchedAndActivated)
{
    using enum RemoteConfigService::FetchStatus;
    LoopbackServer server;
    LocalRemoteConfig config(dataFolder.Path(), server.Serve("/config", {.body = R"({"a": "live", "b": false})"}));
    const auto fetch = [&](double expiration) {
        config.Fetch(expiration, [](RemoteConfigService::TaskStatus) {});
        Frames();
        return config.LastFetchStatus();
    };
    config.SetDefaults({{"a", "default"}, {"c", "default"}}, [] {});
    EXPECT_EQ(fetch(60), Success);
    // A fetched value does not count until `Activate`, so the default still stands.
    EXPECT_EQ(config.GetValue("a"), "default");

    // The values are younger than 60 seconds: the fetch succeeds without a second request.
    EXPECT_EQ(fetch(60), Success);
    EXPECT_EQ(server.Requests("/config"), 1);

    using Reply = LoopbackServer::Reply;
    // An error status, a body that is not JSON, JSON that is not an object, and a value that is a
    // list. An expiration of 0 makes each fetch ask the server again.
    for (const Reply& bad : {Reply{500, "{}"}, Reply{200, "<html>"}, Reply{200, "[]"}, Reply{200, R"({"a": []})"}}) {
        server.Serve("/config", bad);
        EXPECT_EQ(fetch(0), Failure) << bad.body;
    }

    // The four failures must not have spoilt the first good fetch, whose values take effect here.
    // `false` is given as text, and "c", which was not fetched, is missing from `AllValues` but
    // still falls back to its default.
    config.Activate([] {});
    EXPECT_EQ(config.AllValues(), (RemoteConfigService::Values{{"a", "live"}, {"b", "false"}}));
    EXPECT_EQ(config.GetValue("c"), "default");
}

} // namespace
} // namespace tapgrove

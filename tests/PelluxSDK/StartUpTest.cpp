#include "PelluxSDK/Scripts/Managers/AnalyticsManager.h"
#include "PelluxSDK/Scripts/Managers/AppTrackingManager.h"
#include "PelluxSDK/Scripts/Managers/DataSdkManager.h"
#include "PelluxSDK/Scripts/Managers/FacebookManager.h"
#include "PelluxSDK/Scripts/Managers/GoogleUmpManager.h"
#include "PelluxSDK/Scripts/Managers/RemoteConfigManager.h"
#include "PelluxSDK/Scripts/Managers/TiktokManager.h"
#include "PelluxSDK/Scripts/PelluxSDK.h"
#include "PelluxSDK/SdkFoundationTest.h"
#include "engine/content/Types.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"

namespace tapgrove::Pellux {
namespace {

using SdkStartUp = SdkFoundationTest;

class SilentConsent : public GoogleUmpManager {
public:
    // The callback is never run, which leaves the time limit as the only way for start-up to go
    // on.
    void UpdateConsentStatus(const Action& /*onUpdateCompleted*/) override {}
};

// Showing the form completes nothing by itself: consent changes only when a test sets `given`, and
// it has to be polled through HasConsent.
struct ConsentForm : GoogleUmpManager {
    void LoadShowConsent() override { shown = true; }
    bool HasConsent() const override { return given; }

    bool shown = false;
    bool given = false;
};

struct TrackingPrompt : AppTrackingManager {
    void RequestAuthorization() override { shown = true; }
    bool HasAnswer() const override { return answered; }

    bool shown = false;
    bool answered = false;
};

TEST_F(SdkStartUp, ManagersStartInOrderOnTheFirstFrame)
{
    CreateSdk();
    Frames();
    std::vector<std::string> started;
    for (const LogLine& line : TakeLog()) {
        if (line.text.ends_with(": Initializing"))
            started.push_back(line.text);
    }
    // Keeps the first four starts only. With fewer, resize pads with empty strings, so the
    // comparison below fails instead of passing by chance.
    started.resize(4);
    EXPECT_THAT(started,
                testing::ElementsAre("[SDK]: AnalyticsManager: Initializing", "[SDK]: FirebaseManager: Initializing",
                                     "[SDK]: AppsflyerManager: Initializing", "[SDK]: RemoteConfig: Initializing"));
    EXPECT_EQ(FacebookManager::Instance()->IsInitialized(), false);
    EXPECT_EQ(TiktokManager::Instance()->IsInitialized(), true);
    // An empty optional means that no outcome is known yet, as distinct from a failed start, which
    // would be false.
    EXPECT_EQ(AnalyticsManager::IsInitialized(), std::nullopt);

    AwaitServices();
    EXPECT_TRUE(Logged("AnalyticsManager: Initialized - True True"));
    EXPECT_EQ(RemoteConfigManager::IsInitialized(), true);
}

TEST_F(SdkStartUp, WithoutAutoInitTheHostStartsIt)
{
    CreateSdk(R"({"SDK_AUTO_INIT": false})");
    AwaitServices();
    EXPECT_FALSE(Logged("Initializing"));

    PelluxSDK::Instance()->InitSDK();
    AwaitServices();
    EXPECT_EQ(AnalyticsManager::IsInitialized(), true);

    // A second call does not start analytics again, hence the count of one below, but it does
    // reach the Tiktok manager, which reports the repeat as an error.
    PelluxSDK::Instance()->InitSDK();
    AwaitServices();
    EXPECT_TRUE(TakeError("[SDK]: TiktokManager: Tiktok was previously initialized"));
    EXPECT_EQ(CountLogged("AnalyticsManager: Initializing"), 1);
}

TEST_F(SdkStartUp, SilentConsentHoldsItUpForFiveSecondsOfGameTime)
{
    Types::AddComponents<SilentConsent>();
    const auto create = [](std::string_view settings) {
        // The text closes the fields of the PelluxSDK component early and adds a second component
        // beside it: {"PelluxSDK": {"_googleUmpManager": "."}, "SilentConsent": {}}. The reference
        // "." then finds the consent component on the root object itself.
        CreateSdk(settings, "[]", R"({"_googleUmpManager": "."}, "SilentConsent": {})");
    };
    create("{}");
    // Ten seconds at scale zero add nothing to the limit. The 4.9 seconds that follow stay below
    // five, and two more pass it.
    Time::SetScale(0);
    Wait(10);
    Time::SetScale(1);
    Wait(4.9);
    EXPECT_FALSE(Logged("Initializing"));
    Wait(2);
    EXPECT_EQ(AnalyticsManager::IsInitialized(), true);

    Restart();
    Types::AddComponents<SilentConsent>();
    create(R"({"SDK_AUTO_UMP": false})");
    AwaitServices();
    EXPECT_EQ(AnalyticsManager::IsInitialized(), true);
}

TEST_F(SdkStartUp, ItWaitsForTheAnswerToTheTrackingPrompt)
{
    Types::AddComponents<TrackingPrompt>();
    auto& prompt =
        *CreateSdk("{}", "[]", R"({"_appTrackingManager": "."}, "TrackingPrompt": {})").Get<TrackingPrompt>();
    Wait(3);
    EXPECT_TRUE(prompt.shown);
    EXPECT_FALSE(Logged("Initializing"));

    // Nothing is called back here; start-up notices the new answer by asking HasAnswer again.
    prompt.answered = true;
    AwaitServices();
    EXPECT_EQ(AnalyticsManager::IsInitialized(), true);
}

TEST_F(SdkStartUp, AttributionHoldsItsEventsUntilConsentIsGivenOrAMinuteHasPassed)
{
    struct Case {
        bool asksConsent;
        double seconds;
        bool given, sent;
    };
    // Without consent the event is still held at 59.2 seconds and is out by 61.2. Consent given
    // after 10 seconds releases it within the next 0.2, and when consent is not asked for there is
    // nothing to wait for.
    for (const Case& c : {Case{true, 59, false, false}, Case{true, 61, false, true}, Case{true, 10, true, true},
                          Case{false, 0, false, true}}) {
        SCOPED_TRACE(c.seconds);
        Restart();
        // Empties the journal, so that lines sent in an earlier case are not counted in this one.
        dataFolder.Write("attribution.jsonl", "");
        Types::AddComponents<ConsentForm>();
        auto& form = *CreateSdk(fmt::format(R"({{"SDK_AUTO_UMP": {}}})", c.asksConsent), "[]",
                                R"({"_googleUmpManager": "."}, "ConsentForm": {})")
                          .Get<ConsentForm>();
        // No frame has run since creation, so the event is logged before the managers have started
        // and has to be kept for later.
        AnalyticsManager::LogEvent("early");
        Wait(c.seconds);
        form.given = c.given;
        Wait(0.2);
        EXPECT_EQ(form.shown, c.asksConsent);
        EXPECT_EQ(AttributionLines(dataFolder).size(), c.sent ? 1 : 0);
    }
}

TEST_F(SdkStartUp, AMissingManagerIsSkipped)
{
    // A null reference costs one error and its own manager; the Tiktok manager still starts in the
    // same frame.
    CreateSdk("{}", "[]", R"({"_googleUmpManager": null, "_facebookManager": null})");
    Frames();
    EXPECT_TRUE(TakeError("GoogleUmpManager is missing"));
    EXPECT_TRUE(TakeError("FacebookManager is missing"));
    EXPECT_EQ(TiktokManager::Instance()->IsInitialized(), true);
}

TEST_F(SdkStartUp, TheFirstManagersStayAndASecondSetRemovesItself)
{
    CreateSdk();
    const Ref<AnalyticsManager> first = AnalyticsManager::Instance();
    // The Ref turns empty once its object is destroyed, which is how the test sees that the whole
    // second set has gone.
    const Ref<SceneObject> second = CreateSdk();
    Content::Spawn(R"({"name": "Another", "components": {"AnalyticsManager": {}}})");
    AwaitServices();
    EXPECT_FALSE(second);
    EXPECT_THAT(Scene::FindAll<AnalyticsManager>(), testing::ElementsAre(first.Get()));
    EXPECT_EQ(DataSdkManager::UserData::SessionCount(), 2);
}

TEST_F(SdkStartUp, TheSocialManagerRunsEachCallbackOnceAtItsInitialisation)
{
    CreateSdk();
    FacebookManager& social = *FacebookManager::Instance();
    int calls = 0;
    // The callback runs before Initialize returns. The later call without one must not run it
    // again, so the count stays at 1.
    social.Initialize({&social, [&] { ++calls; }});
    EXPECT_EQ(calls, 1);
    social.Initialize();
    EXPECT_EQ(calls, 1);

    FacebookManager::LogWarning("gated");
    // The second argument lets a warning through that these settings otherwise suppress.
    FacebookManager::LogWarning("always", true);
    EXPECT_FALSE(Logged("gated"));
    EXPECT_TRUE(Logged("[SDK]: FacebookManager: always"));
}

TEST_F(SdkStartUp, TiktokRaisesEmptyRevenueInDebugModeOnceInitialised)
{
    CreateSdk(R"({"TIKTOK_DEBUG_ENABLE": true, "TIKTOK_DEBUG_LOG_ENABLE": true})");
    EventParams report{{"revenue", 0.0}, {"value", -1}, {"other", 0}};
    // Too early a call must leave the report as it is. Once initialised, debug mode rewrites the
    // caller's own report: a revenue of 0.0 becomes 0.001 and a value of -1 becomes 1000, while
    // the zero under "other" stays.
    TiktokManager::LogAdRevenue(report);
    EXPECT_TRUE(Logged("LogAdRevenue: SDK not initlized"));
    EXPECT_EQ(report[0].value, 0.0);

    Frames();
    TiktokManager::LogAdRevenue(report);
    EXPECT_EQ(report[0].value, 0.001);
    EXPECT_TRUE(Logged(R"(LogAdRevenue: ad_revenue {"revenue": 0.001, "value": 1000, "other": 0})"));
}

} // namespace
} // namespace tapgrove::Pellux

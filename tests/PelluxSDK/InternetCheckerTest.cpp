/*
 * Watches how the connection checker shows and hides its popup as the network or a probed server
 * comes and goes. StartWatcher places a checker and then starts the SDK with matching settings;
 * StartCheck begins the loop, and calling it again ends the loop. An open popup holds the time
 * scale at zero, so the waits here count real time.
 */
#include "PelluxSDK/Scripts/Components/InternetChecker.h"

#include "PelluxSDK/SdkScreenTest.h"
#include "engine/core/Time.h"
#include "support/LoopbackServer.h"

namespace tapgrove::Pellux {
namespace {

class SdkInternetChecker : public SdkScreenTest {
protected:
    /// With `probeUrl` the server is probed there, every five passes.
    void StartWatcher(std::string_view probeUrl = {}, bool enabled = true, std::string_view remoteValues = "{}",
                      std::string_view popup = "sdk/NoInternet")
    {
        // The first watcher is the one that stays.
        Content::Spawn(Format(R"({{"components": {{"InternetChecker": {{"_probeUrl": "{0}"}}}}}})", probeUrl));
        // Probing is switched on exactly when an address is given, so the other tests depend on
        // the device's network state alone.
        StartSdk(remoteValues, fmt::format(R"({{"NETWORK_CHECK_ENABLE": {}, "NETWORK_CHECK_NOTIFY_TEMPLATE": "{}",
                                  "NETWORK_CHECK_SERVER_ENABLE": {}, "NETWORK_CHECK_INTERVAL_REMOTE": 5}})",
                                           enabled, popup, !probeUrl.empty()));
    }

    bool IsShown() const { return Look().Shows("No Connection"); }
};

using SdkInternetCheckerThread = SdkInternetChecker;

TEST_F(SdkInternetChecker, RunsOnlyWithTheSettingTheRemoteSwitchAndItsPopup)
{
    struct Case {
        bool enabled;
        const char* remoteValues;
        const char* popup;
        bool shown;
        bool error;
    };
    // Just one of these has the setting, the remote switch and the popup together. The missing
    // popup is the one case that also logs an error.
    for (const Case& c : {Case{false, "{}", "sdk/NoInternet", false, false},
                          Case{true, "{}", "sdk/Missing", false, true}, Case{true, "{}", "sdk/NoInternet", true, false},
                          Case{true, R"({"internet_checker_active": "false"})", "sdk/NoInternet", false, false}}) {
        SCOPED_TRACE(fmt::format("{} {} {}", c.enabled, c.remoteValues, c.popup));
        // The case before left the device offline, and the SDK should start with a network.
        SetOnline(true);
        Restart();
        StartWatcher({}, c.enabled, c.remoteValues, c.popup);
        SetOnline(false);
        // The first check happens inside this call, as no time passes before the popup is looked
        // for.
        InternetChecker::StartCheck();
        EXPECT_EQ(IsShown(), c.shown);
        EXPECT_EQ(TakeError("InternetCheck: popupNoInternet is null"), c.error);
    }
}

TEST_F(SdkInternetChecker, PausesTheGameWhileOfflineAndGivesBackItsTimeScale)
{
    StartWatcher();
    InternetChecker::StartCheck();
    // A game that had paused itself must get 0 back, not 1.
    for (const float scale : {0.5f, 0.0f}) {
        Time::SetScale(scale);
        SetOnline(false);
        Wait(1.1);
        EXPECT_TRUE(IsShown());
        EXPECT_FALSE(InternetChecker::Instance()->IsNetworkReachable());
        EXPECT_EQ(Time::Scale(), 0);

        // The popup goes within 0.2 seconds, much sooner than the full second allowed for it to
        // appear.
        SetOnline(true);
        Wait(0.2);
        EXPECT_FALSE(IsShown());
        EXPECT_EQ(Time::Scale(), scale);
    }
}

TEST_F(SdkInternetChecker, AClosedPopupComesBackUntilASecondStartStopsTheLoop)
{
    StartWatcher();
    SetOnline(false);
    // The argument delays the first check: nothing after 1.9 seconds, the popup by 2.1.
    InternetChecker::StartCheck(2);
    Wait(1.9);
    EXPECT_FALSE(IsShown());
    Wait(0.2);
    EXPECT_TRUE(IsShown());

    // Closing by hand gives back the time scale at once but leaves the loop running, so the popup
    // returns while the device is offline.
    InternetChecker::ClosePopup();
    EXPECT_FALSE(IsShown());
    EXPECT_EQ(Time::Scale(), 1);
    Wait(0.2);
    EXPECT_TRUE(IsShown());

    // This call stops the running loop. The popup stays away and time runs on, although there is
    // still no network.
    InternetChecker::StartCheck();
    Wait(2);
    EXPECT_FALSE(IsShown());
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(SdkInternetCheckerThread, ProbesAtOnceAndThenByTheIntervalAndAFailureCountsForOnePass)
{
    LoopbackServer server;
    StartWatcher(server.Serve("/probe", {.status = 204}));
    InternetChecker::StartCheck();
    Wait(0.5);
    // The first pass probes without waiting out the interval.
    EXPECT_EQ(server.Requests("/probe"), 1);
    EXPECT_FALSE(IsShown());

    // What a captive portal answers.
    server.Serve("/probe", {.status = 200});
    // By now 4.5 seconds have passed, still short of the fifth pass after the first probe.
    Wait(4);
    EXPECT_EQ(server.Requests("/probe"), 1);
    Wait(1);
    EXPECT_EQ(server.Requests("/probe"), 2);
    // Only the expected 204 counts as a connection; a 200 means that something else answered.
    EXPECT_TRUE(IsShown());
    // The next pass has no probe and sees the device online, so the failure is not held until the
    // following probe.
    Wait(1);
    EXPECT_FALSE(IsShown());

    // The count runs on while there is no network, so the probe comes as soon as there is one.
    server.Serve("/probe", {.status = 204});
    SetOnline(false);
    // Two seconds offline use up what is left of the five passes without sending a request.
    Wait(2);
    EXPECT_EQ(server.Requests("/probe"), 2);
    SetOnline(true);
    Wait(0.3);
    EXPECT_EQ(server.Requests("/probe"), 3);
    EXPECT_FALSE(IsShown());
}

} // namespace
} // namespace tapgrove::Pellux

/*
 * Checks the age popup and the option popup, which follow the same course: a show event, a
 * countdown that closes a popup left alone, a submit button that comes some time after a choice,
 * and a hide event. The tests set the popups' authored fields as JSON, tap by path and let time
 * pass. They then read the screen texts, the events and the submitted flags in UserData. A Ref
 * that has become empty shows that the popup was destroyed.
 */
#include "PelluxSDK/Scripts/Components/Popups/OptionSelectConsent.h"
#include "PelluxSDK/Scripts/Components/Popups/PopupAgeConsent.h"
#include "PelluxSDK/Scripts/Managers/DataSdkManager.h"
#include "PelluxSDK/SdkScreenTest.h"
#include "engine/ui/Image.h"

namespace tapgrove::Pellux {
namespace {

using testing::ElementsAre;
using UserData = DataSdkManager::UserData;

class SdkConsent : public SdkScreenTest {
protected:
    Ref<PopupAgeConsent> ShowAge(std::string_view fields = "{}")
    {
        const Ref<PopupAgeConsent> popup = Make<PopupAgeConsent>("AgeConsent", fields);
        // The popup's own Hide is passed as its callback, so it closes itself when it is done.
        popup->Show({popup.Get(), &PopupAgeConsent::Hide});
        return popup;
    }

    // Keeps what both callbacks report, in order. An index of -1 means no option, both as the
    // default and as the result of a popup left alone.
    void ShowOptions(OptionSelectConsent& popup, int defaultIndex = -1)
    {
        using Callback = OptionSelectConsent::IndexCallback;
        popup.Show(Callback::Unbound([this](int index) { selected.push_back(index); }),
                   Callback::Unbound([this](int index) { dismissed.push_back(index); }), defaultIndex);
    }

    std::vector<int> selected;
    std::vector<int> dismissed;
};

TEST_F(SdkConsent, TheAgeStepsOneBeyondEitherEndAndIsSubmittedAsThat)
{
    StartSdk();
    struct Case {
        const char* button;
        int presses;
        const char* shown;
        int age;
    };
    // The age starts at 20 and moves by one: 15 taps up give 35 and 8 down give 12. Going further
    // stops one step past the range, so 18 taps give 36 rather than 38, and 11 down give 11 rather
    // than 9.
    for (const Case& c : {Case{"Older", 15, "35", 35}, Case{"Older", 18, ">35", 36}, Case{"Younger", 8, "12", 12},
                          Case{"Younger", 11, "<12", 11}}) {
        SCOPED_TRACE(c.shown);
        const Ref<PopupAgeConsent> popup = ShowAge();
        for (int i = 0; i < c.presses; ++i)
            TapPath(c.button);
        EXPECT_TRUE(Look().ByText(c.shown));
        TapPath("Submit");
        EXPECT_EQ(Events("age_popup_submit").back(), Format(R"(age_popup_submit {{"count":"{0}"}})", c.age));
        EXPECT_FALSE(popup);
    }
    EXPECT_TRUE(UserData::IsAgeConsentSubmited());
}

TEST_F(SdkConsent, LeftAloneItCountsDownAndClosesUnsubmittedAndAChoiceStartsTheCountAgain)
{
    StartSdk();
    const Ref<PopupAgeConsent> popup = ShowAge();
    Wait(1.8);
    // The count still stands at 5 after 1.8 s, so it begins only after some idle time.
    EXPECT_TRUE(Look().Shows("in 5 s"));
    Wait(3);
    EXPECT_TRUE(Look().Shows("in 2 s"));
    // The button needs a choice first, and none has been made.
    EXPECT_FALSE(Look().ByPath("Submit"));

    TapPath("Older");
    // The choice sets the count back to 5: the popup is still there 4.8 s later and gone after 5.6
    // s.
    EXPECT_TRUE(Look().Shows("in 5 s"));
    Wait(4.8);
    EXPECT_TRUE(popup);
    Wait(0.8);
    EXPECT_FALSE(popup);
    EXPECT_FALSE(UserData::IsAgeConsentSubmited());
    // The prefix would match age_popup_submit as well, so these two lines also prove that nothing
    // was submitted.
    EXPECT_THAT(Events("age_popup"), ElementsAre(R"(age_popup_show {"count":"1"})", R"(age_popup_hide {"count":"1"})"));
}

TEST_F(SdkConsent, TheSubmitButtonWaitsForTheRemoteDelayOrElseTheAuthoredOne)
{
    StartSdk(
        R"({"app_age_consent_time_show_submit_btn": "2", "app_option_select_consent_time_show_submit_btn": "-1"})");
    // Measures in steps of 0.1 s how long the button takes to appear after the choice, giving up
    // after 4 s. It then submits, which ends the popup before the next one is measured.
    const auto secondsUntilSubmit = [this](const char* choice) {
        TapPath(choice);
        int tenths = 0;
        for (; tenths < 40 && !Look().ByPath("Submit"); ++tenths)
            Wait(0.1);
        TapPath("Submit");
        return tenths / 10.0;
    };
    // Both popups are authored with 1 s. The remote value 2 overrides that for the age popup,
    // while -1 for the option popup leaves the authored delay in force.
    ShowAge(R"({"_timeStartShowSubmit": 1})");
    EXPECT_NEAR(secondsUntilSubmit("Older"), 2, 0.15);
    ShowOptions(*Make<OptionSelectConsent>("OptionConsent", R"({"_timeStartShowSubmit": 1})"));
    EXPECT_NEAR(secondsUntilSubmit("Clever"), 1, 0.15);
}

TEST_F(SdkConsent, WithoutBannersTheContentBoxTakesTheirRoom)
{
    struct Case {
        const char* bannersActive;
        Vec2 screen;
        float leftBottom;
        Vec2 anchorMin, anchorMax;
    };
    // With banners the anchors stay in the middle. Without them the box grows along the longer
    // side of the screen, x in landscape and y in portrait. A left-bottom value above zero moves
    // anchorMin and the 0.75 goes unused; with 0 there, anchorMax moves to 0.75 instead.
    for (const Case& c : {Case{"true", {1920, 1080}, 0.25f, {0.5f, 0.5f}, {0.5f, 0.5f}},
                          Case{"false", {1920, 1080}, 0.25f, {0.25f, 0.5f}, {0.5f, 0.5f}},
                          Case{"false", {1080, 1920}, 0.25f, {0.5f, 0.25f}, {0.5f, 0.5f}},
                          Case{"false", {1920, 1080}, 0, {0.5f, 0.5f}, {0.75f, 0.5f}}}) {
        Restart();
        Resize(c.screen);
        StartSdk(Format(R"({{"ad_banner_active": "{0}"}})", c.bannersActive));
        const Ref<PopupAgeConsent> popup =
            ShowAge(Format(R"({{"_rectBoxContent": "Panel", "_minAnchorLeftBottom": {0}, "_minAnchorRightTop": 0.75}})",
                           c.leftBottom));
        const Anchoring& box = popup->Owner().FindChild("Box/Panel")->GetAnchoring();
        EXPECT_EQ(box.anchorMin, c.anchorMin);
        EXPECT_EQ(box.anchorMax, c.anchorMax);
    }
}

TEST_F(SdkConsent, AnOptionIsMarkedAndReportedUnderTheConsentsName)
{
    StartSdk();
    // The name is trimmed, put in lower case and joined by a single underscore despite the double
    // space: favourite_tool.
    const Ref<OptionSelectConsent> popup =
        Make<OptionSelectConsent>("OptionConsent", R"({"_consentName": " Favourite  Tool "})");
    EXPECT_FALSE(popup->Owner().IsActive());
    const auto backgroundOf = [&](const std::string& option) {
        return popup->Owner().FindChild("Box/Panel/" + option)->Get<Image>()->GetSprite().Name();
    };

    ShowOptions(*popup, 0);
    EXPECT_EQ(backgroundOf("Relaxed"), "ui/option_selected");
    TapPath("Fierce");
    EXPECT_EQ(backgroundOf("Relaxed"), "ui/art_frame");
    EXPECT_EQ(backgroundOf("Fierce"), "ui/option_selected");
    TapPath("Submit");

    // The preselected option is reported as a selection too, so 0 comes before the tapped 2. Only
    // the final choice is passed on at dismissal.
    EXPECT_THAT(selected, ElementsAre(0, 2));
    EXPECT_THAT(dismissed, ElementsAre(2));
    EXPECT_THAT(Events("favourite_tool"),
                ElementsAre(R"(favourite_tool_popup_show {"count":"1"})",
                            R"(favourite_tool_popup_hide {"status":"submited","message":"2"})"));
    EXPECT_FALSE(popup);
}

TEST_F(SdkConsent, APopupThatIsKeptClosesOnceForEachShow)
{
    StartSdk();
    const Ref<OptionSelectConsent> popup =
        Make<OptionSelectConsent>("OptionConsent", R"({"_isAutoHideAndDestroy": false})");
    // Each is submitted before its countdown has begun.
    for (const char* option : {"Clever", "Fierce"}) {
        ShowOptions(*popup);
        TapPath(option);
        TapPath("Submit");
        // Long enough for a countdown to run out, which must not dismiss the submitted popup a
        // second time.
        Wait(8);
        EXPECT_TRUE(UserData::IsOptionsConsentSubmited());
    }

    ShowOptions(*popup);
    Wait(8);
    // The flag was true after the round before, so a show that ends without a choice resets it.
    EXPECT_FALSE(UserData::IsOptionsConsentSubmited());
    // One entry for each of the three shows, with -1 for the one left alone.
    EXPECT_THAT(dismissed, ElementsAre(1, 2, -1));
    EXPECT_EQ(Events("play_style").back(), R"(play_style_popup_hide {"status":"ignore","message":"-1"})");
}

} // namespace
} // namespace tapgrove::Pellux

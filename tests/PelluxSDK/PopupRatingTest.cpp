/*
 * Plays through the rating popup as a user would, by tapping its buttons and typing. Show in the
 * fixture makes a popup, notes the rating it reports on hiding and returns a reference that turns
 * empty once the popup is destroyed. A submitted rating leads to an analytics event, a thank-you
 * and, if high enough, the store page.
 */
#include "PelluxSDK/Scripts/Components/Popups/PopupRating.h"

#include "PelluxSDK/SdkScreenTest.h"
#include "engine/core/Time.h"

namespace tapgrove::Pellux {
namespace {

using testing::ElementsAre;

class SdkRating : public SdkScreenTest {
protected:
    SdkRating() { StartSdk(); }

    Ref<PopupRating> Show(std::string_view name, std::string_view fields = "{}")
    {
        // The fields override those of the named template, so a test can change the starting stars
        // or the messages.
        const Ref<PopupRating> popup = Make<PopupRating>(name, fields);
        popup->OnPopupHide.Add(popup.Get(), [this](int rating) { ratings.push_back(rating); });
        popup->Show();
        return popup;
    }

    std::vector<int> ratings;
};

TEST_F(SdkRating, OnlyAHighRatingOpensTheStoreAndEveryOneIsThankedFor)
{
    // The thanks and the closing must run in real time, as the game may be paused behind the
    // popup.
    Time::SetScale(0);
    struct Case {
        const char* popup;
        std::vector<const char*> taps;
        int rating;
        const char* params;
    };
    // Submitting without touching a star gives 5. Three stars send a message field even when it is
    // empty, but the popup with two buttons has no feedback and sends none.
    for (const Case& c : {Case{"RatingStars", {"Submit"}, 5, R"({"status":"star_5"})"},
                          Case{"RatingStars", {"Star4", "Submit"}, 4, R"({"status":"star_4"})"},
                          Case{"RatingStars", {"Star3", "Submit"}, 3, R"({"status":"star_3","message":""})"},
                          Case{"RatingButtons", {"FiveStars"}, 5, R"({"status":"star_5"})"},
                          Case{"RatingButtons", {"FewerStars"}, 1, R"({"status":"star_1"})"}}) {
        SCOPED_TRACE(c.params);
        // The log, the opened addresses and the ratings outlast a popup, so they are emptied for
        // each case.
        dataFolder.Write("analytics.jsonl", "");
        GetDevice().openedUrls.clear();
        ratings.clear();

        const Ref<PopupRating> popup = Show(c.popup);
        for (const char* button : c.taps)
            TapPath(button);
        // An impatient second tap sends nothing more.
        Tap(*Look().ByPath(c.taps.back()));
        // The thanks show at 0.2 seconds, and by 0.6 the popup is gone.
        Wait(0.2);
        EXPECT_TRUE(Look().Shows("Thank you"));
        Wait(0.4);

        EXPECT_FALSE(popup);
        EXPECT_THAT(ratings, ElementsAre(c.rating));
        EXPECT_THAT(Events("app_review"), ElementsAre("app_review_show {}", Format("app_review_submit {0}", c.params)));
        // Four stars and up open the store exactly once, even after the double tap.
        EXPECT_THAT(GetDevice().openedUrls, testing::SizeIs(c.rating > 3 ? 1 : 0));
        EXPECT_THAT(GetDevice().openedUrls, testing::Each(testing::EndsWith("?id=com.pellux.tapgrove")));
    }
    EXPECT_THAT(AttributionLines(dataFolder), Not(Contains(testing::StartsWith("app_review"))));
}

TEST_F(SdkRating, ALowRatingMakesRoomForFeedbackAndSendsItInLowerCase)
{
    // Starting at one star opens the popup with the feedback field in place.
    const Ref<PopupRating> popup = Show("RatingStars", R"({"_currentNumStar": 1})");
    const SceneObject& panel = *popup->Owner().FindChild("Box/Panel");
    EXPECT_EQ(panel.Size().y, 770);
    TapPath("Star4");
    // Without the field the panel is 150 lower, and a low rating later brings that height back.
    EXPECT_EQ(panel.Size().y, 620);
    EXPECT_TRUE(Look().Shows("Enjoying"));
    EXPECT_FALSE(Look().ByPath("Feedback"));

    TapPath("Star3");
    TapPath("Star2");
    EXPECT_EQ(panel.Size().y, 770);
    EXPECT_TRUE(Look().Shows("Sorry"));
    // Stars are filled up to the chosen one, so going down from three to two must empty the third.
    EXPECT_TRUE(panel.FindChild("Stars/Star2/Full")->IsActive());
    EXPECT_FALSE(panel.FindChild("Stars/Star3/Full")->IsActive());

    // The field needs the focus before it can take the typed text.
    TapPath("Feedback");
    Type("  Too MANY Miners ");
    TapPath("Submit");
    // The spaces around the text are trimmed as well.
    EXPECT_THAT(Events("app_review_submit"),
                ElementsAre(R"(app_review_submit {"status":"star_2","message":"too many miners"})"));
}

TEST_F(SdkRating, ClosingGivesNoRatingAndTheNormalMessageStandsInForAMissingOne)
{
    // With no message set for a good rating, the untouched popup falls back to the normal one. A
    // single star then takes it off the screen.
    const Ref<PopupRating> popup = Show("RatingStars", R"({"_normalMessage": "Good", "_goodRateMessage": null})");
    EXPECT_TRUE(Look().Shows("Enjoying"));
    TapPath("Star1");
    EXPECT_FALSE(Look().Shows("Enjoying"));

    TapPath("Close");
    EXPECT_FALSE(popup);
    // Listeners are still told when the popup is closed, with -1 for no rating, but no submit
    // event is sent.
    EXPECT_THAT(ratings, ElementsAre(-1));
    EXPECT_THAT(Events("app_review_submit"), testing::IsEmpty());
}

} // namespace
} // namespace tapgrove::Pellux

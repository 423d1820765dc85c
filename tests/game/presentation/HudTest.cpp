/*
 * Checks the texts and the timing of the banners, the click counter and the result panel. Each
 * test spawns its component from JSON, drives it by a routine, an event or a direct call, and
 * reads the text, scale or position that results. Times are chosen on either side of the end of an
 * animation. Bad input, such as chapter 0, day -5 or a format with a missing argument, must still
 * give a readable text.
 */
#include "engine/content/Content.h"
#include "engine/ui/Text.h"
#include "game/match/run/TurnCycleEvents.h"
#include "game/presentation/hud/ChapterBannerController.h"
#include "game/presentation/hud/ClickCountUI.h"
#include "game/presentation/hud/DayBannerController.h"
#include "game/presentation/panels/GameResultPanelPresenter.h"
#include "game/presentation/tweening/TweenService.h"
#include "support/EngineTest.h"

namespace tapgrove {
namespace {

class HudTest : public EngineTest {
protected:
    /// An object with a text and the given component.
    static SceneObject& Label(std::string_view component, std::string_view fields)
    {
        // The triple braces put the fields between literal ones. In the fields "." refers to the
        // object itself, so the component writes to the Text beside it.
        return Content::Spawn(fmt::format(R"({{"components": {{"Text": {{}}, "{}": {{{}}}}}}})", component, fields));
    }

    // Made with the fixture, so that it is in the scene before a test spawns its banner or panel.
    TweenService& tweens = SceneObject::Create("Tweens").Add<TweenService>();
};

TEST_F(HudTest, TheChapterBannerAlwaysHasAText)
{
    struct Case {
        const char* fields;
        int chapter;
        const char* boss;
        const char* text;
    };
    // Chapter 0 is raised to 1, and with no name at all the two spaces of the format remain. A
    // name of blanks counts as missing and gives way to the fallback. "{2}" asks for an argument
    // that does not exist, which leaves the bare number. In the last case the localized format,
    // with its line break, is used.
    for (const Case& c : {Case{R"("bossFallbackName": "")", 0, "", "Chapter 1  "},
                          Case{R"("bossFallbackName": "Boss")", 2, " ", "Chapter 2  Boss"},
                          Case{R"("chapterFormat": "{2}")", 3, "", "3"},
                          Case{R"("chapterFormatLocalized": "hud.chapter")", 4, "Granny", "Chapter 4\nGranny"}}) {
        SceneObject& object = Label("ChapterBannerController", std::string(R"("chapterText": ".", )") + c.fields);
        auto& banner = *object.Get<ChapterBannerController>();
        banner.StartRoutine(banner.PlayChapterSequence(c.chapter, c.boss));
        // No frame has passed, so the routine must set the text before it first waits.
        EXPECT_EQ(object.Get<Text>()->GetText(), c.text);
    }
}

TEST_F(HudTest, TheDayBannerScalesInHoldsAndScalesOut)
{
    SceneObject& object = Label("DayBannerController", R"("dayText": ".")");
    auto& banner = *object.Get<DayBannerController>();
    // Day -5 is raised to 1. The handle is true while the routine runs, which shows below that it
    // ends along with the scaling out.
    const RoutineHandle sequence = banner.StartRoutine(banner.PlayDaySequence(-5));
    Wait(1.3);
    EXPECT_EQ(object.Get<Text>()->GetText(), "Day 1");
    EXPECT_EQ(object.LocalScale(), Vec2(1));
    EXPECT_TRUE(sequence);
    Wait(0.5);
    EXPECT_EQ(object.LocalScale(), Vec2(0));
    EXPECT_FALSE(sequence);
}

TEST_F(HudTest, TheDayCycleBannerCountsTheTurnsSinceTheWaveBegan)
{
    const Text& label = *Label("DayCycleBanner", R"("label": ".")").Get<Text>();
    TurnCycleEvents::RaisePlayerTurnStarted();
    TurnCycleEvents::RaisePlayerTurnStarted();
    EXPECT_EQ(label.GetText(), "第2天");
    TurnCycleEvents::RaiseWaveCycleReset();
    // After the reset no player turn has begun, yet the human turn shows day 1 and not day 0.
    TurnCycleEvents::RaiseHumanTurnStarted();
    Wait(1);
    EXPECT_EQ(label.GetText(), "第1天");
    EXPECT_EQ(label.Owner().LocalScale(), Vec2(1));
    Wait(0.6);
    EXPECT_EQ(label.Owner().LocalScale(), Vec2(0));
}

TEST_F(HudTest, TheNewestClickCounterShowsTheNumberWhateverItsFormat)
{
    struct Case {
        const char* format;
        const char* text;
        int warnings;
    };
    for (const Case& c : {Case{"Taps {0}", "Taps 7", 0}, Case{" ", "7", 0}, Case{"{1}", "7", 1}}) {
        // The counters of earlier rounds are still there, so Instance() must hand out the newest
        // one for its text to change. A blank format gives the bare number without a warning, an
        // invalid one with a warning.
        const SceneObject& object = Label("ClickCountUI", fmt::format(R"("tmpText": ".", "format": "{}")", c.format));
        ClickCountUI::Instance()->UpdateDisplay(7);
        EXPECT_EQ(object.Get<Text>()->GetText(), c.text);
        EXPECT_EQ(CountLogged("ClickCountUI format string '{1}' is invalid. Falling back to default."), c.warnings);
    }
}

TEST_F(HudTest, APanelSlidesDownOverItsBackdropAndBackOut)
{
    SceneObject& root = Content::Spawn(R"({"children": [
        {"name": "Panel", "position": [0, 10], "size": [100, 200], "components": {"GameResultPanelPresenter": {
            "backdropCanvasGroup": "Backdrop", "includePanelHeightInSlideDistance": true}}},
        {"name": "Backdrop", "components": {"Image": {}, "CanvasGroup": {}}}]})");
    auto& presenter = *root.GetInChildren<GameResultPanelPresenter>();
    // The backdrop is spawned after the panel but found first: the presenter has moved it behind
    // the panel.
    const SceneObject& backdrop = *root.Children().front();
    // While hidden, the panel waits 840 above its own place at y = 10.
    EXPECT_EQ(presenter.Owner().Position(), Vec2(0, 850));
    EXPECT_FALSE(presenter.Owner().IsActive());

    presenter.PlayEnter();
    Wait(0.4);
    // The slide still runs at 0.4 seconds and has ended by 0.5, exactly on the panel's own place.
    EXPECT_TRUE(presenter.IsAnimating());
    Wait(0.1);
    EXPECT_EQ(presenter.Owner().Position(), Vec2(0, 10));
    EXPECT_FLOAT_EQ(backdrop.Get<Graphic>()->Alpha(), 0.6f);

    int exits = 0;
    // The callback must run once, and by then both objects are switched off again.
    presenter.PlayExit({&root, [&] { ++exits; }});
    Wait(0.5);
    EXPECT_EQ(exits, 1);
    EXPECT_FALSE(backdrop.IsActive() || presenter.Owner().IsActive());
}

} // namespace
} // namespace tapgrove

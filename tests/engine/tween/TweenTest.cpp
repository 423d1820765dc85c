/*
 * Checks easing curves and how tweens start, end, loop, nest, get killed and lose their target.
 * The fixture gives each test a fresh object to animate and a string that callbacks append words
 * to, so callback order can be compared as text. Tests make tweens, step time with Frames, then
 * compare poses and words; the expected numbers hold at 60 frames a second, so Frames(30) is half
 * a second.
 */
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "support/EngineTest.h"

namespace tapgrove {
namespace {

struct TweenWaiter : Component {
    Routine WaitFor(Tween tween)
    {
        co_await tween;
        ++resumed;
    }

    int resumed = 0;
};

class TweenTest : public EngineTest {
protected:
    Tween Slide(float x, float seconds) { return Tweens::MoveLocal(object, {x, 0}, seconds).SetEase(Ease::Linear); }
    float X() const { return object.LocalPosition().x; }

    // The word is added when the returned action runs, not here. The action holds a bare `this`,
    // so it must not outlive the fixture.
    Action Note(std::string word)
    {
        return Action::Unbound([this, word] { notes += word + " "; });
    }

    SceneObject& object = SceneObject::Create("Object");
    std::string notes;
};

TEST(Easing, FollowsTheStandardCurves)
{
    struct Case {
        Ease ease;
        float atAQuarter;
    };
    // For the quadratic family, in gives 0.25² = 0.0625, out gives 1 - 0.75² = 0.4375 and in-out
    // gives 2 · 0.25² = 0.125. InBack and InOutBack dip below zero here, so results must not be
    // clamped to 0..1.
    for (const Case& c : {Case{Ease::Linear, 0.25f}, Case{Ease::InSine, 0.0761f}, Case{Ease::OutSine, 0.3827f},
                          Case{Ease::InOutSine, 0.1464f}, Case{Ease::InQuad, 0.0625f}, Case{Ease::OutQuad, 0.4375f},
                          Case{Ease::InOutQuad, 0.125f}, Case{Ease::InCubic, 0.0156f}, Case{Ease::OutCubic, 0.5781f},
                          Case{Ease::InOutCubic, 0.0625f}, Case{Ease::InBack, -0.0641f}, Case{Ease::OutBack, 0.8174f},
                          Case{Ease::InOutBack, -0.0997f}})
        EXPECT_NEAR(Eased(c.ease, 0.25f), c.atAQuarter, 1e-4) << EnumName(c.ease);
}

TEST_F(TweenTest, TakesItsStartValueWhenItBeginsAndEndsExactly)
{
    const Tween tween = Tweens::MoveLocal(object, {0.1f, 0}, 1).OnComplete(Note("complete")).OnKill(Note("kill"));
    // Moved after the tween was made but before its first frame, so the start value must be 100.1,
    // not 0.
    object.SetLocalPosition({100.1f, 0});
    Frames(30);
    // With no ease set, 75 of the 100 units are covered at half time, as on the out-quad curve: 1
    // - 0.5² = 0.75.
    EXPECT_NEAR(X(), 25.1f, 1e-3);
    Frames(29);
    EXPECT_TRUE(tween);
    Frames();
    EXPECT_FALSE(tween);
    // An exact comparison, because the last frame must set the end value itself without rounding
    // error from interpolation.
    EXPECT_EQ(X(), 0.1f);
    tween.Kill();
    EXPECT_EQ(notes, "kill complete ");
}

TEST_F(TweenTest, EachMakerMovesItsOwnValue)
{
    object.SetPosition({10, 0});
    SceneObject& child = SceneObject::Create("Child", &object);
    SceneObject& snapped = SceneObject::Create("Snapped");
    snapped.SetAnchoredPosition({7, 0});
    // The short way from 350 to 30 is 40 degrees upwards, so halfway is 370, read back as 10.
    child.SetLocalRotation(350);
    float value = 0;
    for (const Tween& tween :
         {Tweens::Move(child, {0, 4}, 1), Tweens::Scale(child, {3, 5}, 1), Tweens::Rotate(child, 30, 1),
          Tweens::MoveAnchoredY(snapped, 4.6f, 1, Snap::Yes), Tweens::Fade(child.Add<Image>(), 0.5f, 1),
          Tweens::Fade(child.Add<CanvasGroup>(), 0, 1), Tweens::SliderValue(child.Add<Slider>(), 0.8f, 1),
          Tweens::Value(child, 2, 4, 1, [&](float now) { value = now; })})
        tween.SetEase(Ease::Linear);
    Frames(30);
    EXPECT_NEAR(Distance(child.Position(), {5, 2}), 0, 1e-4);
    EXPECT_NEAR(Distance(child.LocalScale(), {2, 3}), 0, 1e-4);
    EXPECT_NEAR(child.LocalRotation(), 10, 1e-3);
    // Half of 4.6 is 2.3, which snaps to 2, while x keeps its 7.
    EXPECT_EQ(snapped.AnchoredPosition(), Vec2(7, 2));
    EXPECT_NEAR(child.Get<Image>()->Alpha(), 0.75f, 1e-4);
    EXPECT_NEAR(child.Get<CanvasGroup>()->Alpha(), 0.5f, 1e-4);
    EXPECT_NEAR(child.Get<Slider>()->Value(), 0.4f, 1e-4);
    EXPECT_NEAR(value, 3, 1e-4);
}

TEST_F(TweenTest, ASequencePlaysItsStepsInOrderEachFromWhereTheLastLeftOff)
{
    // In seconds: the first slide runs 0 to 0.5, the joined scale 0 to 1, the interval 1 to 1.5,
    // the empty sequence falls due at 1.5 and the nested slide runs 1.5 to 2.5. The longer joined
    // tween delays what is appended after it; Insert delays nothing.
    Tweens::NewSequence()
        .Append(Slide(10, 0.5f).OnComplete(Note("first")))
        .Join(Tweens::Scale(object, Vec2(3), 1).SetEase(Ease::Linear))
        .AppendInterval(0.5f)
        .Append(Tweens::NewSequence().OnComplete(Note("call")))
        .Append(Tweens::NewSequence().Append(Slide(20, 1)))
        .Insert(0.25f, Tweens::RotateBy(object, 90, 0.25f).OnComplete(Note("inserted")))
        .OnComplete(Note("done"));
    Frames(30);
    EXPECT_EQ(X(), 10);
    EXPECT_NEAR(object.LocalScale().x, 2, 1e-4);
    Frames(59);
    EXPECT_EQ(notes, "first inserted ");
    Frames(31);
    // Two seconds in, the last slide is halfway from 10, where the first one ended, to 20.
    EXPECT_NEAR(X(), 15, 1e-4);
    Frames(30);
    EXPECT_EQ(notes, "first inserted call done ");
}

TEST_F(TweenTest, LoopsRestartAndAddedRotationsBlend)
{
    Slide(10, 0.5f).SetLoops(3).OnLoop(Note("loop")).OnComplete(Note("done"));
    Tweens::NewSequence()
        .Append(Tweens::RotateBy(object, 8, 0.25f))
        .Append(Tweens::RotateBy(object, -16, 0.5f))
        .Append(Tweens::RotateBy(object, 8, 0.25f))
        .SetLoops(Tween::Endless);
    Tweens::RotateBy(object, 100, 0.5f);
    Frames(45);
    EXPECT_NEAR(X(), 5, 1e-4);
    // At 0.75 s the swing stands at 8 - 16 = -8 and the single turn has added 100. At 5.25 s, a
    // quarter into the sixth pass, it is 100 + 8.
    EXPECT_NEAR(object.LocalRotation(), 92, 0.01);
    Frames(270);
    EXPECT_NEAR(object.LocalRotation(), 108, 0.01);
    EXPECT_EQ(notes, "loop loop loop done ");
}

TEST_F(TweenTest, OnlyUnscaledTweensRunWhileTimeStandsStill)
{
    Time::SetScale(0);
    // The nested slide's own unscaled setting does not count; its sequence follows scaled time and
    // stands still.
    Tweens::NewSequence().Append(Slide(10, 0.5f).SetUnscaled());
    Tweens::Scale(object, Vec2(2), 0.5f).SetUnscaled();
    Frames(30);
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(object.LocalScale(), Vec2(2));
}

TEST_F(TweenTest, AShakeSwingsWithinItsStrengthAndEndsWhereItBegan)
{
    object.SetLocalPosition({3, 4});
    const Tween shake = Tweens::Shake(object, 0.5f, {.strength = Vec2(0.2f), .vibrato = 18});
    float farthest = 0;
    while (shake) {
        Frames();
        farthest = std::max(farthest, Distance(object.LocalPosition(), {3, 4}));
    }
    EXPECT_GT(farthest, 0.05f);
    EXPECT_LE(farthest, 0.2001f);
    EXPECT_EQ(object.LocalPosition(), Vec2(3, 4));
}

TEST_F(TweenTest, KillingRunsTheCallbackAtOnceAndSparesWhatIsNested)
{
    const Tween nested = Tweens::Scale(object, Vec2(2), 1).SetId("inner");
    const Sequence sequence = Tweens::NewSequence().Append(nested).SetId("outer").OnKill(Note("sequence"));
    Slide(10, 1).OnKill(Note("kill")).OnComplete(Note("complete"));

    // Neither id nor target reaches a tween nested in a sequence, so these two calls end just the
    // free slide.
    Tweens::KillId("inner");
    Tweens::KillTarget(object, Completing::Yes);
    EXPECT_EQ(X(), 10);
    EXPECT_EQ(notes, "kill complete ");
    EXPECT_TRUE(nested && sequence);

    Tweens::KillId("outer");
    EXPECT_EQ(notes, "kill complete sequence ");
    EXPECT_FALSE(nested || sequence);
    Frames(5);
    EXPECT_EQ(object.LocalScale(), Vec2(1));
}

TEST_F(TweenTest, CompletingAllSurvivesEndlessLoopsAndCallbacksThatMakeTweens)
{
    // Each killed slide makes another, so KillAll could not finish if it went on completing the
    // new ones.
    std::function<void()> again = [&] { Slide(X() + 1, 1).OnKill(Action::Unbound(again)); };
    again();
    Tweens::RotateBy(object, 90, 1).SetLoops(Tween::Endless).OnKill(Note("endless")).OnComplete(Note("never"));
    // An empty endless sequence uses up no time, so looping it must not trap a frame or KillAll.
    Tweens::NewSequence().SetLoops(Tween::Endless);
    Frames();
    Tweens::KillAll(Completing::Yes);
    EXPECT_EQ(X(), 1);
    EXPECT_EQ(Tweens::Count(), 0);

    Slide(5, 1).OnKill(Note("reset"));
    Tweens::Reset();
    Frames();
    EXPECT_EQ(X(), 1);
    EXPECT_EQ(notes, "endless ");
}

TEST_F(TweenTest, ACallbackMayKillItsOwnSequenceOrThrow)
{
    Tweens::NewSequence()
        .Append(Slide(0, 0).OnComplete(Action::Unbound([] { throw std::runtime_error("in a callback"); })))
        .Append(Slide(0, 0).OnComplete(Action::Unbound([] { Tweens::KillAll(); })))
        .Append(Slide(10, 0))
        .OnComplete(Note("never"));
    Frames(2);
    EXPECT_TRUE(TakeError("in a callback"));
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(notes, "");
}

TEST_F(TweenTest, TweensLapseWithTheirTargetsAndWhoeverWaitsResumes)
{
    SceneObject& doomed = SceneObject::Create("Doomed");
    auto& waiter = object.Add<TweenWaiter>();
    const Tween killed = Slide(5, 9);
    // Three waits that end without completion: by a kill, by a destroyed target, and by an endless
    // sequence losing its one step.
    for (const Tween& tween :
         {killed, Tweens::Scale(doomed, Vec2(2), 9).OnComplete(Note("never")),
          Tween(Tweens::NewSequence().Append(Tweens::RotateBy(doomed, 8, 1)).SetLoops(Tween::Endless))})
        waiter.StartRoutine(waiter.WaitFor(tween));
    // The step on `object` keeps this sequence running to its end, but the callback is bound to
    // `doomed` and lapses with it.
    Tweens::NewSequence()
        .Append(Tweens::MoveLocal(doomed, Vec2(1), 0.5f))
        .Join(Tweens::Scale(object, Vec2(2), 0.5f))
        .OnComplete({&doomed, [this] { notes += "lapsed"; }});
    Frames();
    EXPECT_EQ(waiter.resumed, 0);

    doomed.Destroy();
    killed.Kill();
    Frames(2);
    EXPECT_EQ(waiter.resumed, 3);
    Frames(30);
    EXPECT_EQ(object.LocalScale(), Vec2(2));
    EXPECT_EQ(notes, "");
}

} // namespace
} // namespace tapgrove

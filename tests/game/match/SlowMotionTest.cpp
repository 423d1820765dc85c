/*
 * Triggers slow motion and samples the time scale, sound pitch and particle speed at chosen
 * moments. The effect lasts more than 0.75 and at most 0.9 seconds of waiting, and the waits below
 * are built on these two bounds. When it ends, everything it bent returns to its earlier value and
 * each callback runs once.
 */
#include "engine/animation/ParticleSystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/core/TimeScalePause.h"
#include "game/match/run/SlowMotionManager.h"
#include "support/EngineTest.h"

namespace tapgrove {
namespace {

class SlowMotion : public EngineTest {
protected:
    void Trigger()
    {
        manager.TriggerSlowMotion({&manager, [this] { ++completed; }});
    }

    SlowMotionManager& manager =
        *Content::Spawn(R"({"components": {"SlowMotionManager": {}}})").Get<SlowMotionManager>();
    // A pitch of 2 tells a true restoration from a plain reset to 1.
    AudioSource& sound = *Content::Spawn(R"({"components": {"AudioSource": {"pitch": 2}}})").Get<AudioSource>();
    int completed = 0;
};

TEST_F(SlowMotion, BendsTimePitchAndParticlesAndPutsThemBack)
{
    const auto& particles = *Content::Spawn(R"({"components": {"ParticleSystem": {}}})").Get<ParticleSystem>();
    const auto& serviceSound =
        *Content::Spawn(R"({"name": "AudioManager_Loop", "components": {"AudioSource": {}}})").Get<AudioSource>();
    const float fixedDelta = Time::FixedDelta();

    Trigger();
    Wait(0.25);
    EXPECT_FLOAT_EQ(Time::Scale(), 0.25f);
    // Physics steps shrink with the time scale, so as many steps as before fit into a real second.
    EXPECT_FLOAT_EQ(Time::FixedDelta(), fixedDelta / 4);
    EXPECT_FLOAT_EQ(sound.Pitch(), 1.3f);
    EXPECT_FLOAT_EQ(particles.SimulationSpeed(), 0.4f);
    // This source is left alone, unlike the other, whose pitch falls from 2 to 1.3.
    EXPECT_EQ(serviceSound.Pitch(), 1);

    Wait(0.5);
    EXPECT_EQ(completed, 0);
    Wait(0.15);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(Time::FixedDelta(), fixedDelta);
    EXPECT_EQ(sound.Pitch(), 2);
    EXPECT_EQ(particles.SimulationSpeed(), 1);
}

TEST_F(SlowMotion, ASecondTriggerStartsOverAndKeepsBothCallbacks)
{
    for (const double gap : {0.1, 0.5}) {
        completed = 0;
        Trigger();
        Wait(gap);
        Trigger();
        // With the gap of 0.5 the first run would have ended long before this point, so the second
        // trigger must have started the clock anew. Both callbacks then come together.
        Wait(0.78);
        EXPECT_EQ(completed, 0);
        Wait(1);
        EXPECT_EQ(completed, 2);
        // Had the second trigger taken the bent pitch for the original, the sound would stay low.
        EXPECT_EQ(sound.Pitch(), 2);
        EXPECT_EQ(Time::Scale(), 1);
    }
}

TEST_F(SlowMotion, HoldsWhileTheGameIsPausedAndThenFinishes)
{
    for (const double pausedAt : {0.0, 0.05, 0.3, 0.6}) {
        completed = 0;
        Trigger();
        Wait(pausedAt);
        TimeScalePause panel;
        panel.Pause();
        // The pause must win over the effect, which may neither write its own scale nor use up its
        // time.
        Wait(2);
        EXPECT_EQ(Time::Scale(), 0);
        EXPECT_EQ(completed, 0);

        panel.Resume();
        // Together with the wait before the pause this makes 0.9 seconds, enough to finish from
        // any of the four moments.
        Wait(0.9 - pausedAt);
        EXPECT_EQ(Time::Scale(), 1);
        EXPECT_EQ(completed, 1);
    }
}

TEST_F(SlowMotion, ADisabledManagerCallsBackAtOnce)
{
    Trigger();
    Wait(0.3);
    manager.SetEnabled(false);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(Time::Scale(), 1);
    // With nobody to run the effect, the callback comes within the call, so a waiting run cannot
    // get stuck.
    Trigger();
    EXPECT_EQ(completed, 2);
}

} // namespace
} // namespace tapgrove

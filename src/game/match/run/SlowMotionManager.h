#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Curve.h"
#include "engine/scene/SceneSingleton.h"

#include <limits>

namespace tapgrove {

class AudioSource;
class ParticleSystem;

/// The slow motion of a cleared wave: time, pitch and particles ramp down, hold and ramp back, all in real time.
/// While the game is paused (time scale 0) it holds where it is.
class SlowMotionManager : public SceneSingleton<SlowMotionManager> {
public:
    static void Describe(Fields<SlowMotionManager>& fields);

    void OnCreate() override;
    void OnDisable() override;

    /// A sequence that is playing starts over and keeps its callbacks. A disabled manager calls back at once.
    void TriggerSlowMotion(Action onCompleted);
    bool IsPlaying() const { return playing; }

private:
    /// The time scale, and the factors on pitch and particle speed.
    struct Speeds {
        float time = 1;
        float audio = 1;
        float particles = 1;
    };

    Routine Play();
    Routine Ramp(Speeds from, Speeds to, float duration);
    void TakeSnapshots();
    void SetTimeScale(float scale) const;
    void BendEffects(float pitchFactor, float speedFactor) const;
    void ReleaseEffects();
    void RestoreDefaults();
    void RunCompletionCallbacks();

    float slowTimeScale = 0.25f;
    float enterDuration = 0.12f;
    float holdDuration = 0.3f;
    float exitDuration = 0.4f;
    Curve transitionCurve = Curve::EaseInOut(0, 1);
    bool affectAudioPitch = true;
    float slowAudioPitch = 0.65f;
    bool affectParticleSpeed = true;
    float slowParticleSpeedMultiplier = 0.4f;
    float retriggerCooldown = 0.2f;

    float baseFixedDelta = 0;
    bool playing = false;
    RoutineHandle slowRoutine;
    double lastTriggerTimestamp = -std::numeric_limits<double>::infinity();
    /// Each with its pitch, or its speed, when the sequence began.
    std::vector<std::pair<Ref<AudioSource>, float>> audioSnapshot;
    std::vector<std::pair<Ref<ParticleSystem>, float>> particleSnapshot;
    std::vector<Action> completionCallbacks;
};

} // namespace tapgrove

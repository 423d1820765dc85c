/*
 * Plays one slow-motion sequence at a time as a routine. TriggerSlowMotion stores a callback and
 * starts Play, which records pitches and particle speeds, runs three ramps, restores normal values
 * and then runs the callbacks. Effects are computed from the recorded snapshots, so these must be
 * empty when a sequence begins and stay filled until ReleaseEffects has written the old values
 * back. OnDisable ends a running sequence in the same order, but drops the callbacks when the
 * scene is unloading.
 */
#include "game/match/run/SlowMotionManager.h"

#include "engine/animation/ParticleSystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Fields.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "game/presentation/audio/AudioManager.h"

namespace tapgrove {
namespace {

/// Slow motion never goes below this, so a scale of 0 is always somebody's pause.
constexpr float MinTimeScale = 0.01f;

bool IsPaused()
{
    return Time::Scale() <= 0;
}

/// The audio service bends its own sources.
bool BelongsToAudioService(const AudioSource& source)
{
    const AudioManager* audio = AudioManager::Instance();
    return (audio && source.Owner().IsWithin(audio->Owner())) || source.Owner().Name().starts_with("AudioManager_");
}

} // namespace

void SlowMotionManager::Describe(Fields<SlowMotionManager>& fields)
{
    fields.Add("slowTimeScale", &SlowMotionManager::slowTimeScale).Range(MinTimeScale, 1);
    fields.Add("enterDuration", &SlowMotionManager::enterDuration).Min(0);
    fields.Add("holdDuration", &SlowMotionManager::holdDuration).Min(0);
    fields.Add("exitDuration", &SlowMotionManager::exitDuration).Min(0);
    fields.Add("transitionCurve", &SlowMotionManager::transitionCurve);
    fields.Add("affectAudioPitch", &SlowMotionManager::affectAudioPitch);
    fields.Add("slowAudioPitch", &SlowMotionManager::slowAudioPitch).Range(0.1, 1);
    fields.Add("affectParticleSpeed", &SlowMotionManager::affectParticleSpeed);
    fields.Add("slowParticleSpeedMultiplier", &SlowMotionManager::slowParticleSpeedMultiplier).Range(0.1, 3);
    fields.Add("retriggerCooldown", &SlowMotionManager::retriggerCooldown).Min(0);
}

void SlowMotionManager::OnCreate()
{
    // Divides out the time scale already in force, because SetTimeScale multiplies by its own: a
    // step of 0.005 at scale 0.25 gives a base of 0.02. A paused game has scale 0, so its step is
    // taken as it is.
    if (ClaimInstance())
        baseFixedDelta = Time::FixedDelta() / (IsPaused() ? 1 : std::max(Time::Scale(), MinTimeScale));
}

void SlowMotionManager::OnDisable()
{
    if (!playing)
        return;
    slowRoutine.Stop();
    RestoreDefaults();
    if (Scene::IsUnloading())
        completionCallbacks.clear();
    RunCompletionCallbacks();
}

void SlowMotionManager::TriggerSlowMotion(Action onCompleted)
{
    if (!IsActiveAndEnabled())
        return onCompleted();

    completionCallbacks.push_back(std::move(onCompleted));
    if (playing) {
        // The old routine must stop and its effects be undone before Play takes new snapshots, or
        // bent pitches would be recorded as the originals.
        slowRoutine.Stop();
        // A later trigger carries on from the time scale that it finds.
        if (Time::UnscaledNow() - lastTriggerTimestamp < retriggerCooldown)
            RestoreDefaults();
        else
            ReleaseEffects();
    }
    lastTriggerTimestamp = Time::UnscaledNow();
    playing = true;
    // A sequence of no length ends inside the call, and its callbacks may have started another.
    if (const RoutineHandle started = StartRoutine(Play()))
        slowRoutine = started;
}

Routine SlowMotionManager::Play()
{
    TakeSnapshots();
    const Speeds normal{.time = IsPaused() ? 1 : Time::Scale()};
    const Speeds slow{slowTimeScale, slowAudioPitch, slowParticleSpeedMultiplier};
    co_await Ramp(normal, slow, enterDuration);
    co_await Ramp(slow, slow, holdDuration);
    co_await Ramp(slow, normal, exitDuration);
    RestoreDefaults();
    RunCompletionCallbacks();
}

Routine SlowMotionManager::Ramp(Speeds from, Speeds to, float duration)
{
    for (float elapsed = 0;;) {
        // Waiting comes before any change, because SetTimeScale raises the scale to at least
        // MinTimeScale and would end the pause.
        co_await Until(std::not_fn(IsPaused));
        // A duration of 0 leaves here before the division below.
        if (elapsed >= duration)
            break;
        elapsed += Time::UnscaledDelta();
        const float progress = Clamp01(elapsed / duration);
        // With fewer than two keys the ramp is linear: 0.03 s into 0.12 s gives 0.25, which takes
        // the scale from 1 towards 0.25 as far as 0.8125. The clamp keeps an overshooting curve
        // between both ends.
        const float t = transitionCurve.keys.size() > 1 ? Clamp01(transitionCurve.Evaluate(progress)) : progress;
        SetTimeScale(Lerp(from.time, to.time, t));
        BendEffects(Lerp(from.audio, to.audio, t), Lerp(from.particles, to.particles, t));
        co_await NextFrame();
    }
    SetTimeScale(to.time);
    BendEffects(to.audio, to.particles);
}

void SlowMotionManager::TakeSnapshots()
{
    if (affectAudioPitch) {
        for (AudioSource* source : Scene::FindAll<AudioSource>()) {
            if (source->IsEnabled() && !BelongsToAudioService(*source))
                audioSnapshot.emplace_back(source, source->Pitch());
        }
    }
    if (affectParticleSpeed) {
        for (ParticleSystem* particles : Scene::FindAll<ParticleSystem>())
            particleSnapshot.emplace_back(particles, particles->SimulationSpeed());
    }
}

void SlowMotionManager::SetTimeScale(float scale) const
{
    scale = std::clamp(scale, MinTimeScale, 1.0f);
    Time::SetScale(scale);
    // The physics step shrinks with the scale, so the number of steps per real second stays the
    // same.
    Time::SetFixedDelta(baseFixedDelta * scale);
}

void SlowMotionManager::BendEffects(float pitchFactor, float speedFactor) const
{
    // The factor applies to the recorded pitch, not the current one, so repeated calls do not
    // compound: 1.2 at a factor of 0.65 is 0.78 each time.
    for (const auto& [source, pitch] : audioSnapshot) {
        if (source)
            source->SetPitch(pitch * pitchFactor);
    }
    if (const Ref<AudioManager> audio = AudioManager::Instance())
        audio->SetGlobalPitchMultiplier(affectAudioPitch ? pitchFactor : 1);
    for (const auto& [particles, speed] : particleSnapshot) {
        if (particles)
            particles->SetSimulationSpeed(speed * speedFactor);
    }
}

void SlowMotionManager::ReleaseEffects()
{
    BendEffects(1, 1);
    audioSnapshot.clear();
    particleSnapshot.clear();
}

void SlowMotionManager::RestoreDefaults()
{
    SetTimeScale(1);
    ReleaseEffects();
    playing = false;
}

void SlowMotionManager::RunCompletionCallbacks()
{
    // The list is emptied before the first call, so a callback that triggers another sequence adds
    // to a fresh list and not to the one being walked.
    for (const Action& callback : std::exchange(completionCallbacks, {}))
        callback();
}

} // namespace tapgrove

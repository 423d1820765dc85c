/*
 * Holds the settings of a sound and asks the app's `Mixer` to play it. The source hands over
 * itself along with the clip, and the mixer reads volume, pitch and attenuation back from it while
 * the sound lasts. That is how a changed setting reaches a sound already playing.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Mixer.h"
#include "engine/content/Fields.h"

namespace tapgrove {
namespace {

/// In world units: a sound is at its full volume up to about half a screen away.
constexpr float FullVolumeDistance = 8;
constexpr float LinearSilenceDistance = 40;

} // namespace

void AudioSource::Describe(Fields<AudioSource>& fields)
{
    fields.Add("clip", &AudioSource::clip);
    fields.Add("loop", &AudioSource::loop);
    fields.Add("playOnStart", &AudioSource::playOnStart);
    fields.Add("volume", &AudioSource::volume).Range(0, 1);
    fields.Add("pitch", &AudioSource::pitch).Min(0);
    fields.Add("spatialBlend", &AudioSource::spatialBlend).Range(0, 1);
    fields.Add("rolloff", &AudioSource::rolloff);
    fields.Add("customRolloff", &AudioSource::customRolloff);
}

void AudioSource::OnEnable()
{
    if (playOnStart)
        Play();
}

void AudioSource::Play()
{
    // With no clip, or while inactive, this returns before the mixer is asked, so what is already
    // sounding goes on.
    if (clip && IsActiveAndEnabled())
        AppLocal<Mixer>().Play(*this);
}

void AudioSource::PlayOneShot(const AudioClip& oneShot, float volumeScale)
{
    if (oneShot && IsActiveAndEnabled())
        AppLocal<Mixer>().PlayOneShot(*this, oneShot, Clamp01(volumeScale));
}

void AudioSource::Stop()
{
    // Has no check for being active, because `OnDisable` comes through here.
    AppLocal<Mixer>().Stop(*this);
}

bool AudioSource::IsPlaying() const
{
    return AppLocal<Mixer>().IsPlaying(*this);
}

float AudioSource::Attenuation(float distance) const
{
    // Comes first, so that a custom curve also decides the volume within `FullVolumeDistance`.
    if (rolloff == AudioRolloff::Custom)
        return Clamp01(customRolloff.Evaluate(distance, 1));
    if (distance <= FullVolumeDistance)
        return 1;
    // Halfway, at 24, this is (40 - 24) / (40 - 8) = 0.5; from 40 on it is 0.
    if (rolloff == AudioRolloff::Linear)
        return Clamp01((LinearSilenceDistance - distance) / (LinearSilenceDistance - FullVolumeDistance));
    // Halves with each doubling: 0.5 at 16, 0.25 at 32. The early return above keeps the distance
    // from being zero here.
    return Clamp01(FullVolumeDistance / distance);
}

} // namespace tapgrove

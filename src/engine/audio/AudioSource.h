#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Curve.h"
#include "engine/scene/Component.h"

namespace tapgrove {

/// How a positioned sound grows fainter with its distance from the listener.
enum class AudioRolloff { Logarithmic, Linear, Custom };

/// Plays a clip, and any number of one-shots over it, from its object's position. Its settings also apply to what is
/// already sounding. It follows real time, behaves the same with no sound device, and falls silent when disabled.
class AudioSource final : public Component {
public:
    static void Describe(Fields<AudioSource>& fields);

    void OnEnable() override;
    void OnDisable() override { Stop(); }

    /// Plays the clip from its start.
    void Play();
    /// When too many sound at once, the oldest one-shot makes way.
    void PlayOneShot(const AudioClip& oneShot, float volumeScale = 1);
    /// Stops the clip and the one-shots.
    void Stop();
    /// The clip or a one-shot is sounding.
    bool IsPlaying() const;

    const AudioClip& Clip() const { return clip; }
    /// Counts from the next `Play`.
    void SetClip(AudioClip value) { clip = std::move(value); }
    bool Loops() const { return loop; }
    void SetLoop(bool value) { loop = value; }
    /// Whether it plays its clip whenever it is enabled.
    void SetPlayOnStart(bool value) { playOnStart = value; }

    float Volume() const { return volume; }
    void SetVolume(float value) { volume = Clamp01(value); }
    float Pitch() const { return pitch; }
    void SetPitch(float value) { pitch = value; }

    /// 0 is heard the same from everywhere; 1 is heard from where the object is.
    float SpatialBlend() const { return spatialBlend; }
    void SetSpatialBlend(float value) { spatialBlend = Clamp01(value); }
    void SetRolloff(AudioRolloff value) { rolloff = value; }
    /// The share of its volume that is heard at a distance.
    float Attenuation(float distance) const;

private:
    AudioClip clip;
    bool loop = false;
    bool playOnStart = true;
    float volume = 1;
    float pitch = 1;
    float spatialBlend = 0;
    AudioRolloff rolloff = AudioRolloff::Logarithmic;
    /// For `Custom`: the volume over the distance, in world units.
    Curve customRolloff;
};

} // namespace tapgrove

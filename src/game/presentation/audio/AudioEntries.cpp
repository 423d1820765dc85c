// The authored records of `AudioManager`.

#include "engine/content/Fields.h"
#include "engine/core/Random.h"
#include "game/presentation/audio/AudioManager.h"
#include "game/progression/weapons/WeaponDefinition.h"

#include <algorithm>

namespace tapgrove {
namespace {

/// True when the volume was not marked as authored.
bool FillInVolume(float& volume, bool& marked)
{
    // The exchange sets the mark in the same step as it reads it, so a second call leaves the
    // volume alone.
    if (std::exchange(marked, true))
        return false;
    // A marked volume of 0 stays silent, while an unmarked 0 becomes 0.5 and an unmarked 0.3 is
    // kept.
    if (volume <= 0)
        volume = 0.5f;
    return true;
}

// The list comes by value, so the edits below leave the authored entry as it is. Empty slots are
// removed before the draw: an empty primary with two extras, one of them empty, leaves one clip to
// pick. A clip listed twice is twice as likely.
AudioClip DrawFrom(const AudioClip& primary, std::vector<AudioClip> clips)
{
    clips.insert(clips.begin(), primary);
    std::erase(clips, AudioClip());
    return clips.empty() ? AudioClip() : clips[Random::Effects().Index(clips.size())];
}

// Zero or less counts as not set and gives 1; other values are limited, so 0.05 becomes 0.1 and 5
// becomes 3.
float SafePitch(float pitch)
{
    return pitch <= 0 ? 1 : std::clamp(pitch, 0.1f, 3.0f);
}

} // namespace

void AudioManager::AudioEntry::Describe(Fields<AudioEntry>& fields)
{
    fields.Add("id", &AudioEntry::id);
    fields.Add("clip", &AudioEntry::clip);
    fields.Add("additionalClips", &AudioEntry::additionalClips);
    fields.Add("criticalClip", &AudioEntry::criticalClip);
    fields.Add("additionalCriticalClips", &AudioEntry::additionalCriticalClips);
    fields.Add("volume", &AudioEntry::volume).Range(0, 1);
    fields.Add("volumeInitialized", &AudioEntry::volumeInitialized);
    fields.Add("criticalVolume", &AudioEntry::criticalVolume).Range(0, 1);
    fields.Add("criticalVolumeInitialized", &AudioEntry::criticalVolumeInitialized);
    fields.Add("loop", &AudioEntry::loop);
    fields.Add("rolloffMode", &AudioEntry::rolloffMode);
    fields.Add("spatialBlend", &AudioEntry::spatialBlend).Range(0, 1);
    fields.Add("randomizePitch", &AudioEntry::randomizePitch);
    fields.Add("minPitch", &AudioEntry::minPitch);
    fields.Add("maxPitch", &AudioEntry::maxPitch);
}

void AudioManager::AudioEntry::Validate()
{
    // FillInVolume stands first so that it runs whatever the critical mark says. With volume 0.7
    // marked and the critical one unmarked, both end at 0.7.
    if (FillInVolume(volume, volumeInitialized) || !criticalVolumeInitialized)
        criticalVolume = volume;
    criticalVolumeInitialized = true;
}

float AudioManager::AudioEntry::EffectiveVolume(bool critical) const
{
    // Until the critical volume is marked, a critical cue uses the normal one. A negative result
    // plays at full volume, and 0 stays silent.
    const float chosen = critical && criticalVolumeInitialized ? criticalVolume : volume;
    return chosen < 0 ? 1 : std::min(chosen, 1.0f);
}

AudioClip AudioManager::AudioEntry::DrawClip(bool critical) const
{
    // The result is empty only if neither set holds a clip, which the play methods take as nothing
    // to play.
    const AudioClip drawn = critical ? DrawFrom(criticalClip, additionalCriticalClips) : AudioClip();
    return drawn ? drawn : DrawFrom(clip, additionalClips);
}

float AudioManager::AudioEntry::DrawPitch() const
{
    // Both ends are limited before the draw, so the pitch cannot reach zero, by which
    // PlayAtPosition later divides.
    return randomizePitch ? Random::Effects().Range(SafePitch(minPitch), SafePitch(maxPitch)) : 1;
}

void AudioManager::EnvironmentLoopEntry::Describe(Fields<EnvironmentLoopEntry>& fields)
{
    fields.Add("clip", &EnvironmentLoopEntry::clip);
    fields.Add("volume", &EnvironmentLoopEntry::volume).Range(0, 1);
    fields.Add("volumeInitialized", &EnvironmentLoopEntry::volumeInitialized);
}

void AudioManager::EnvironmentLoopEntry::Validate()
{
    // The result is not needed here, as a loop has no second volume that would have to follow.
    FillInVolume(volume, volumeInitialized);
}

void AudioManager::WeaponAudioEntry::Describe(Fields<WeaponAudioEntry>& fields)
{
    fields.Add("weapon", &WeaponAudioEntry::weapon);
    fields.Add("audioId", &WeaponAudioEntry::audioId);
}

} // namespace tapgrove

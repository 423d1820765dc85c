/*
 * Plays one-shot sounds, either by id through the audio service or as a clip on an object's own
 * source.
 */
#include "game/units/Sounds.h"

namespace tapgrove {

void PlayCue(AudioManager::AudioId id)
{
    if (const auto audio = AudioManager::Instance())
        audio->PlayOneShot(id);
}

void PlayOwnSound(SceneObject& object, const AudioClip& clip)
{
    if (!clip)
        return;
    AudioSource& source = object.GetOrAdd<AudioSource>();
    // Set on every call, because the source may already have been on the object with other
    // settings.
    source.SetPlayOnStart(false);
    source.SetSpatialBlend(0);
    source.PlayOneShot(clip);
}

} // namespace tapgrove

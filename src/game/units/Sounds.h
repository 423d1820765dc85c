#pragma once

#include "game/presentation/audio/AudioManager.h"

namespace tapgrove {

/// Silent when the scene has no audio service.
void PlayCue(AudioManager::AudioId id);

/// Plays a clip once, in 2D, on the object's own audio source, which is added when missing. An empty clip does nothing.
void PlayOwnSound(SceneObject& object, const AudioClip& clip);

} // namespace tapgrove

#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Math.h"

#include <vector>

namespace tapgrove {

enum class AudioOutput {
    /// Nothing is opened. This is also how it is before `Audio::Open`.
    Silent,
    /// The machine's sound device. It is opened in the background; when there is none, the app runs silent.
    Device,
    /// The mix goes to `Audio::Listen`.
    Loopback,
};

/// The sound output. It closes when the app ends.
namespace Audio {

constexpr int LoopbackRate = 44100;

void Open(AudioOutput output);
/// Once a frame, after the late updates. `listener` is where positioned sounds are heard from, in the world.
void Update(Vec2 listener = Vec2(0));
/// Holds every sound where it is, while the app is in the background.
void Suspend();
void Resume();

/// The clips that are sounding, oldest first, whether or not there is a device to hear them on.
std::vector<AudioClip> Sounding();
/// The next stretch of the loopback mix, with x the left channel and y the right; empty for any other output.
std::vector<Vec2> Listen(float seconds);

} // namespace Audio
} // namespace tapgrove

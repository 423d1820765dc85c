/*
 * Passes each call on to the app's one `Mixer`, which holds the voices, the speaker and the
 * suspended state, so these functions keep nothing themselves.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/Mixer.h"
#include "engine/core/AppLocal.h"

namespace tapgrove::Audio {

void Open(AudioOutput output)
{
    AppLocal<Mixer>().Open(output);
}

void Update(Vec2 listener)
{
    AppLocal<Mixer>().Update(listener);
}

void Suspend()
{
    AppLocal<Mixer>().SetSuspended(true);
}

void Resume()
{
    AppLocal<Mixer>().SetSuspended(false);
}

std::vector<AudioClip> Sounding()
{
    return AppLocal<Mixer>().Sounding();
}

std::vector<Vec2> Listen(float seconds)
{
    return AppLocal<Mixer>().Listen(seconds);
}

} // namespace tapgrove::Audio

/*
 * Keeps a list of voices, one for each clip or one-shot being played, beside a speaker that may be
 * missing. Playing adds a voice without a channel, and `Update` later starts it on the speaker. A
 * voice with a channel ends when the speaker says so; one without counts its own time, so sounds
 * end even with no device. Voices are removed through `StopIf`, which also gives their channels
 * back.
 */
#include "engine/audio/Mixer.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <cmath>

namespace tapgrove {
namespace {

/// More copies of one sound would only be louder, and drown the others.
constexpr int MostOneShotsOfAClip = 6;
constexpr int MostOneShots = 48;

/// The listener looks down on the world from this high, so what is near the middle is heard from the middle.
constexpr float ListenerHeight = 10;
// Lifts a pitch of zero or less, which `SetPitch` lets through, so that a clip never stands still
// or runs backwards.
constexpr float LowestPitch = 0.001f;

} // namespace

Mixer::~Mixer()
{
    Close();
}

void Mixer::Close()
{
    for (Voice& voice : voices) {
        // Channels belong to this speaker and must be given back before it goes. Zeroing them lets
        // a later speaker start the voices anew.
        if (voice.channel != 0)
            speaker->Stop(std::exchange(voice.channel, 0));
    }
    speaker.reset();
    // Waits for an opening still under way and discards its speaker, so that it cannot turn up
    // after the close.
    if (opening.valid())
        opening.get();
}

void Mixer::Open(AudioOutput output)
{
    Close();
    // The device is opened on another thread and collected by `Update`; the loopback is ready on
    // return.
    if (output == AudioOutput::Device)
        opening = std::async(std::launch::async, Speaker::Open, output);
    else if (output == AudioOutput::Loopback)
        speaker = Speaker::Open(output);
}

template <class Condition>
void Mixer::StopIf(Condition matches)
{
    std::erase_if(voices, [&](const Voice& voice) {
        const bool stops = matches(voice);
        // The voice is about to be erased, and with it the last record of its channel.
        if (stops && voice.channel != 0)
            speaker->Stop(voice.channel);
        return stops;
    });
}

template <class Condition>
void Mixer::MakeRoom(int limit, Condition matches)
{
    const auto competes = [&](const Voice& voice) { return voice.oneShot && matches(voice); };
    // Room is made before the new voice is added: with a limit of 6 and six sounding, one goes and
    // the new one is the sixth again.
    if (std::count_if(voices.begin(), voices.end(), competes) < limit)
        return;
    // Finds one as long as `limit` is at least 1. New voices go to the back, so the first match is
    // the oldest.
    std::find_if(voices.begin(), voices.end(), competes)->ended = true;
    StopIf([](const Voice& voice) { return voice.ended; });
}

void Mixer::Play(AudioSource& source)
{
    // Restarts the clip but leaves the source's one-shots sounding.
    StopIf([&](const Voice& voice) { return voice.source == &source && !voice.oneShot; });
    voices.push_back({&source, source.Clip(), false});
}

void Mixer::PlayOneShot(AudioSource& source, const AudioClip& clip, float volume)
{
    // The clip's own limit goes first. With 48 one-shots of which six are this clip, it removes
    // one of those six, and the total of 47 then costs no other sound its place.
    MakeRoom(MostOneShotsOfAClip, [&](const Voice& voice) { return voice.clip == clip; });
    MakeRoom(MostOneShots, [](const Voice&) { return true; });
    voices.push_back({&source, clip, true, volume});
}

void Mixer::Stop(const AudioSource& source)
{
    StopIf([&](const Voice& voice) { return voice.source == &source; });
}

bool Mixer::IsPlaying(const AudioSource& source) const
{
    return std::any_of(voices.begin(), voices.end(), [&](const Voice& voice) { return voice.source == &source; });
}

void Mixer::SetSuspended(bool value)
{
    suspended = value;
    for (const Voice& voice : voices) {
        if (voice.channel != 0)
            speaker->SetPaused(voice.channel, suspended);
    }
    if (speaker)
        speaker->SetAsleep(suspended);
}

void Mixer::Update(Vec2 listener)
{
    // A wait of zero only polls, so the frame is not held up. `get` empties the future, so the
    // result is collected once.
    if (opening.valid() && opening.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        speaker = opening.get();
        if (!speaker)
            Log::Info("There is no sound device; playing without sound.");
    }
    // Voices added meanwhile stay without a channel, and their time does not run.
    if (suspended)
        return;
    // Must come before `Advance`, which reads the settings through the source.
    StopIf([](const Voice& voice) { return !voice.source; });
    for (Voice& voice : voices)
        Advance(voice, listener);
    StopIf([](const Voice& voice) { return voice.ended; });
}

Speaker::Settings Mixer::SettingsOf(const Voice& voice, Vec2 listener)
{
    const AudioSource& source = *voice.source;
    Speaker::Settings settings{source.Volume() * voice.volume, std::max(LowestPitch, source.Pitch()), 0,
                               source.Loops() && !voice.oneShot};
    if (source.SpatialBlend() > 0) {
        const Vec2 offset = source.Owner().Position() - listener;
        // At a blend of 0.5 and an attenuation of 0.4 the gain is multiplied by 0.7.
        settings.gain *= Lerp(1.0f, source.Attenuation(Length(offset)), source.SpatialBlend());
        // An offset of 10 across gives about 0.71 at full blend, and one of 0 gives 0. The height
        // keeps the vector from having no length, and the result stays between -1 and 1.
        settings.pan = source.SpatialBlend() * Normalized({offset.x, ListenerHeight}).x;
    }
    return settings;
}

void Mixer::Advance(Voice& voice, Vec2 listener)
{
    const Speaker::Settings settings = SettingsOf(voice, listener);
    if (voice.channel != 0) {
        speaker->Adjust(voice.channel, settings);
        voice.ended = speaker->HasEnded(voice.channel);
        return;
    }
    // Gives 0 while the clip is still being read. The next update tries again from the time
    // counted below, so a late sound joins in where it would have been.
    if (speaker)
        voice.channel = speaker->Start(voice.clip, voice.seconds, settings);
    if (voice.channel != 0)
        return;

    // At pitch 2, half a second of real time moves a full second through the clip.
    voice.seconds += Time::UnscaledDelta() * settings.pitch;
    if (settings.loop)
        voice.seconds = std::fmod(voice.seconds, voice.clip.Length());
    voice.ended = voice.seconds >= voice.clip.Length();
}

std::vector<AudioClip> Mixer::Sounding() const
{
    std::vector<AudioClip> clips;
    clips.reserve(voices.size());
    for (const Voice& voice : voices)
        clips.push_back(voice.clip);
    return clips;
}

std::vector<Vec2> Mixer::Listen(float seconds)
{
    return speaker ? speaker->Listen(seconds) : std::vector<Vec2>();
}

} // namespace tapgrove

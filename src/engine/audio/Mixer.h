#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/audio/Speaker.h"

#include <future>

namespace tapgrove {

/// Knows what each source is playing and keeps the speaker, if there is one, in step with it.
class Mixer {
public:
    Mixer() = default;
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;
    ~Mixer();

    void Open(AudioOutput output);
    void Update(Vec2 listener);
    void SetSuspended(bool value);

    // What is played reaches the speaker in the next `Update`.
    void Play(AudioSource& source);
    void PlayOneShot(AudioSource& source, const AudioClip& clip, float volume);
    void Stop(const AudioSource& source);
    bool IsPlaying(const AudioSource& source) const;

    std::vector<AudioClip> Sounding() const;
    std::vector<Vec2> Listen(float seconds);

private:
    struct Voice {
        Ref<AudioSource> source;
        AudioClip clip;
        bool oneShot;
        float volume = 1;
        /// How far into the clip it is, counted only while it has no channel.
        float seconds = 0;
        Speaker::Channel channel = 0;
        bool ended = false;
    };

    static Speaker::Settings SettingsOf(const Voice& voice, Vec2 listener);
    void Advance(Voice& voice, Vec2 listener);
    template <class Condition>
    void StopIf(Condition matches);
    /// Stops the oldest matching one-shot when there are `limit` of them.
    template <class Condition>
    void MakeRoom(int limit, Condition matches);
    void Close();

    std::future<std::unique_ptr<Speaker>> opening;
    std::unique_ptr<Speaker> speaker;
    /// Oldest first.
    std::vector<Voice> voices;
    bool suspended = false;
};

} // namespace tapgrove

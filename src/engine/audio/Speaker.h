#pragma once

#include "engine/audio/Audio.h"

#include <future>
#include <map>

namespace tapgrove {

/// An open OpenAL device, with a channel for each sound that is playing on it.
class Speaker {
public:
    /// Never 0.
    using Channel = unsigned;

    struct Settings {
        float gain;
        float pitch;
        /// From -1, left, to 1, right.
        float pan;
        bool loop;
    };

    /// Null when there is no such output. It may take long; any thread may call it.
    static std::unique_ptr<Speaker> Open(AudioOutput output);

    Speaker(const Speaker&) = delete;
    Speaker& operator=(const Speaker&) = delete;
    ~Speaker();

    /// 0 when no channel is free, or while another thread still reads a long clip.
    Channel Start(const AudioClip& clip, float fromSecond, const Settings& settings);
    void Adjust(Channel channel, const Settings& settings);
    void SetPaused(Channel channel, bool paused);
    /// Stops the mixing itself, which goes on even when there is nothing to hear.
    void SetAsleep(bool asleep);
    bool HasEnded(Channel channel) const;
    /// Every channel must be stopped before the speaker goes.
    void Stop(Channel channel);

    std::vector<Vec2> Listen(float seconds);

private:
    struct Connection;

    explicit Speaker(std::unique_ptr<Connection> connection);

    /// 0 until it is filled.
    unsigned BufferOf(const AudioClip& clip);

    std::unique_ptr<Connection> connection;
    std::map<std::string, std::shared_future<unsigned>> buffers;
};

} // namespace tapgrove

/*
 * Plays clips through OpenAL, on a device or into a loopback that `Listen` reads. `Open` builds
 * the connection and yields null when it cannot. `Start` makes one OpenAL source per sound, whose
 * number is the channel; 0 means that nothing started. Sources of the same file share one buffer,
 * read at its first use. A channel stays taken, even after its sound has ended, until `Stop`
 * deletes it.
 */
#include "engine/audio/Speaker.h"

#include "engine/audio/WaveFile.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <cmath>

namespace tapgrove {
namespace {

/// In seconds. Reading a piece of music would hold up a frame.
constexpr float LongestClipReadAtOnce = 5;

/// Null when this OpenAL lacks the extension.
template <class Function>
Function Extension(const char* name)
{
    return reinterpret_cast<Function>(alcGetProcAddress(nullptr, name));
}

ALuint NewBuffer(const std::shared_ptr<const WaveFile>& file)
{
    const std::vector<char> samples = file->ReadSamples();
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    // OpenAL copies the samples, so the vector may go when this returns.
    alBufferData(buffer, AL_FORMAT_MONO16, samples.data(), static_cast<ALsizei>(samples.size()),
                 static_cast<ALsizei>(file->sampleRate));
    return buffer;
}

ALint StateOf(ALuint source)
{
    // Left as it is if the query fails, so a bad channel counts as ended.
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state;
}

} // namespace

struct Speaker::Connection {
    // The context goes before its device, which cannot be closed while it still has one. The
    // checks allow for a connection that was only half opened.
    ~Connection()
    {
        if (context) {
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
        }
        if (device)
            alcCloseDevice(device);
    }

    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    bool loopback = false;
};

std::unique_ptr<Speaker> Speaker::Open(AudioOutput output)
{
    auto connection = std::make_unique<Connection>();
    // The limiter keeps a crowd from clipping; the head model would only colour sounds that come from straight ahead.
    std::vector<ALCint> attributes{ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE};
    if (output == AudioOutput::Device) {
        connection->device = alcOpenDevice(nullptr);
    } else if (const auto openLoopback = Extension<LPALCLOOPBACKOPENDEVICESOFT>("alcLoopbackOpenDeviceSOFT")) {
        connection->device = openLoopback(nullptr);
        connection->loopback = true;
        // A loopback has no hardware format to follow, so it is given one: two floats a frame,
        // which is how `Listen` lays its `Vec2`s out.
        attributes.insert(attributes.end(), {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                             ALC_FLOAT_SOFT, ALC_FREQUENCY, Audio::LoopbackRate});
    }
    // A zero ends the attribute list.
    attributes.push_back(0);

    if (connection->device)
        connection->context = alcCreateContext(connection->device, attributes.data());
    // Returning here destroys the connection, which closes whatever was opened.
    if (!connection->context || !alcMakeContextCurrent(connection->context))
        return nullptr;
    // The mixer has already worked distance into the gain, so OpenAL must not lower it again.
    alDistanceModel(AL_NONE);
    return std::unique_ptr<Speaker>(new Speaker(std::move(connection)));
}

Speaker::Speaker(std::unique_ptr<Connection> connection) : connection(std::move(connection)) {}

Speaker::~Speaker()
{
    // `get` waits for a file still being read. The connection is a member, so its context outlives
    // this loop; channels must be stopped beforehand, as a buffer in use cannot be deleted.
    for (const auto& [name, buffer] : buffers)
        alDeleteBuffers(1, &buffer.get());
}

unsigned Speaker::BufferOf(const AudioClip& clip)
{
    std::shared_future<ALuint>& buffer = buffers[clip.file->name];
    // A future that is not valid marks a file that was not asked for before.
    if (!buffer.valid()) {
        const bool apart = clip.Length() > LongestClipReadAtOnce;
        buffer = std::async(apart ? std::launch::async : std::launch::deferred, NewBuffer, clip.file);
    }
    // Only a read on another thread can time out. A 60 second clip gives 0 until it is read, while
    // a 3 second one is deferred, so `get` reads it here and now.
    return buffer.wait_for(std::chrono::seconds(0)) == std::future_status::timeout ? 0 : buffer.get();
}

Speaker::Channel Speaker::Start(const AudioClip& clip, float fromSecond, const Settings& settings)
{
    const ALuint buffer = BufferOf(clip);
    ALuint source = 0;
    if (buffer != 0)
        alGenSources(1, &source);
    // Also reached when OpenAL has no source left to give.
    if (source == 0)
        return 0;
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcef(source, AL_SEC_OFFSET, fromSecond);
    Adjust(source, settings);
    alSourcePlay(source);
    return source;
}

void Speaker::Adjust(Channel channel, const Settings& settings)
{
    alSourcef(channel, AL_GAIN, settings.gain);
    alSourcef(channel, AL_PITCH, settings.pitch);
    // Places the sound on a unit arc in front of the listener: a pan of 0.6 gives a z of -0.8. The
    // clamp keeps a rounding error from putting a negative number under the root.
    alSource3f(channel, AL_POSITION, settings.pan, 0, -std::sqrt(Clamp01(1 - settings.pan * settings.pan)));
    alSourcei(channel, AL_LOOPING, settings.loop ? AL_TRUE : AL_FALSE);
}

void Speaker::SetPaused(Channel channel, bool paused)
{
    // Only a paused source is resumed, because playing one that has stopped or is still running
    // would start it over.
    if (paused)
        alSourcePause(channel);
    else if (StateOf(channel) == AL_PAUSED)
        alSourcePlay(channel);
}

void Speaker::SetAsleep(bool asleep)
{
    const auto change = Extension<LPALCDEVICEPAUSESOFT>(asleep ? "alcDevicePauseSOFT" : "alcDeviceResumeSOFT");
    // A loopback moves on only when it is rendered, so it needs no pause.
    if (change && !connection->loopback)
        change(connection->device);
}

bool Speaker::HasEnded(Channel channel) const
{
    // A paused source does not count as ended.
    return StateOf(channel) == AL_STOPPED;
}

void Speaker::Stop(Channel channel)
{
    alSourceStop(channel);
    alDeleteSources(1, &channel);
}

std::vector<Vec2> Speaker::Listen(float seconds)
{
    // Written this way round, the test also turns away a NaN.
    if (!connection->loopback || !(seconds > 0))
        return {};
    // Half a second makes 22050 frames.
    const int count = RoundToInt(seconds * Audio::LoopbackRate);
    std::vector<Vec2> mix(static_cast<std::size_t>(count));
    Extension<LPALCRENDERSAMPLESSOFT>("alcRenderSamplesSOFT")(connection->device, mix.data(), count);
    return mix;
}

} // namespace tapgrove

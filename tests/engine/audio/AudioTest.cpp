/*
 * Drives the audio engine through a loopback output and measures the samples that come back, so
 * pitch, loudness and panning are checked as numbers. The fixture writes a generated 400 Hz tone
 * into a temporary content folder, opens that folder and loads the clip. Each test then opens the
 * loopback if it needs to hear anything, changes a source, and calls Hear, which runs a frame
 * before it pulls samples.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/AudioSource.h"
#include "engine/content/Content.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineTest.h"

#include <cmath>
#include <cstdlib>

namespace tapgrove {
namespace {

// Lowest byte first, as WAV header fields are stored: Bytes(16, 4) gives 16, 0, 0, 0. A negative
// sample cast to std::size_t keeps its two's complement low bytes, so it survives too.
std::string Bytes(std::size_t number, int count)
{
    std::string bytes;
    for (int i = 0; i < count; ++i)
        bytes += static_cast<char>(number >> (8 * i));
    return bytes;
}

/// At 400 Hz.
std::string Tone(std::size_t channels = 1, int seconds = 1)
{
    constexpr int Rate = 8000;
    std::string samples;
    // One wave is 8000 / 400 = 20 samples, so every second holds whole waves and a loop joins
    // without a jump.
    for (int i = 0; i < Rate * seconds; ++i)
        samples += Bytes(static_cast<std::size_t>(RoundToInt(16000 * std::sin(2 * Pi * 400 * (i % Rate) / Rate))), 2);
    // The 36 is what follows the size field besides the samples: 4 bytes of "WAVE", 24 of the
    // format chunk and 8 of the data chunk's header.
    return "RIFF" + Bytes(36 + samples.size(), 4) + "WAVEfmt " + Bytes(16, 4) + Bytes(1, 2) + Bytes(channels, 2) +
           Bytes(Rate, 4) + Bytes(2 * Rate, 4) + Bytes(2, 2) + Bytes(16, 2) + "data" + Bytes(samples.size(), 4) +
           samples;
}

class AudioTest : public EngineTest {
protected:
    struct Heard {
        float hertz = 0;
        Vec2 peak{0};
    };

    AudioTest()
    {
        // Even for a loopback, OpenAL would otherwise call on the desktop's sound server, whose threads trouble TSan.
        setenv("ALSOFT_DRIVERS", "null", 1);
        content.Write("project.json", R"({"scenes": []})");
        content.Write("sound/tone.wav", Tone());
        Content::Open(content.Path());
        tone = AudioClip::Load("tone");
    }

    /// A tenth of a second, once the frame's changes have faded in.
    Heard Hear()
    {
        Frames();
        // These samples are thrown away, so that a fade does not disturb the peak.
        Audio::Listen(0.05f);
        const std::vector<Vec2> mix = Audio::Listen(0.1f);
        EXPECT_FALSE(mix.empty());
        Heard heard;
        for (std::size_t i = 1; i < mix.size(); ++i) {
            // Each upward zero crossing within a tenth of a second stands for 10 Hz, so 40
            // crossings read as 400. This is why the tests allow an error of 10.
            heard.hertz += mix[i - 1].y < 0 && mix[i].y >= 0 ? 10 : 0;
            heard.peak = {std::max(heard.peak.x, std::abs(mix[i].x)), std::max(heard.peak.y, std::abs(mix[i].y))};
        }
        return heard;
    }

    TemporaryFolder content;
    AudioClip tone;
    AudioSource& source = SceneObject::Create("Source").Add<AudioSource>();
};

TEST_F(AudioTest, APitchChangeBendsAOneShotThatIsSounding)
{
    Audio::Open(AudioOutput::Loopback);
    source.PlayOneShot(tone);
    const Heard plain = Hear();
    EXPECT_NEAR(plain.hertz, 400, 10);

    source.SetPitch(0.65f);
    source.SetVolume(0.5f);
    const Heard bent = Hear();
    EXPECT_NEAR(bent.hertz, 260, 10);
    EXPECT_NEAR(bent.peak.x, plain.peak.x / 2, 0.01);

    // After both hearings about 0.75 seconds of the tone remain, which take some 1.16 seconds at
    // pitch 0.65.
    Audio::Listen(2);
    Frames();
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, ALoopIsHeardOnceTheOutputOpensAndHoldsWhileTheAppIsPaused)
{
    SceneObject& music = Content::Spawn(R"({"components": {"AudioSource": {"clip": "tone", "loop": true}}})");
    // Longer than the one-second tone, so only a looping source can still be heard afterwards.
    Wait(1.5);
    Audio::Open(AudioOutput::Loopback);
    EXPECT_GT(Hear().peak.x, 0.1f);
    Background();
    EXPECT_LT(Hear().peak.x, 0.001f);
    Foreground();
    Audio::Listen(2);
    EXPECT_GT(Hear().peak.x, 0.1f);
    music.Destroy();
    EXPECT_LT(Hear().peak.x, 0.001f);
}

TEST_F(AudioTest, MusicIsHeardOnceAnotherThreadHasReadIt)
{
    content.Write("sound/tune.wav", Tone(1, 20));
    Audio::Open(AudioOutput::Loopback);
    Content::Spawn(R"({"components": {"AudioSource": {"clip": "tune", "loop": true}}})");
    ASSERT_TRUE(WaitUntil([&] { return Hear().peak.x > 0.1f; }, 600));
    EXPECT_NEAR(Hear().hertz, 400, 20);
}

TEST_F(AudioTest, OnlyAPositionedSoundPansAndFadesWithDistance)
{
    Audio::Open(AudioOutput::Loopback);
    source.Owner().SetPosition({32, 0});
    source.PlayOneShot(tone);
    const Vec2 flat = Hear().peak;
    EXPECT_NEAR(flat.x, flat.y, 0.001);

    source.SetSpatialBlend(1);
    const Vec2 placed = Hear().peak;
    // The source stands at positive x, so the y channel must be the louder one.
    EXPECT_GT(placed.y, 3 * placed.x);
    EXPECT_LT(placed.y, flat.y / 2);
}

TEST_F(AudioTest, ACrowdOfOneShotsNeitherClipsNorStopsTheLoop)
{
    Audio::Open(AudioOutput::Loopback);
    source.SetClip(tone);
    source.SetLoop(true);
    source.Play();
    for (int i = 0; i < 50; ++i)
        source.PlayOneShot(tone);
    EXPECT_LE(Hear().peak.x, 1);
    // Six of the fifty one-shots and the loop.
    EXPECT_EQ(Audio::Sounding().size(), 7u);
    Audio::Listen(1);
    Frames();
    EXPECT_EQ(Audio::Sounding().size(), 1u);
}

TEST_F(AudioTest, WithNoDeviceASoundLastsItsLengthInRealTime)
{
    EXPECT_EQ(tone.Length(), 1);
    Time::SetScale(0);
    // The one-second tone now lasts 0.5 seconds, between the checks at 0.45 and 0.55. A time scale
    // of 0 must not hold it up.
    source.SetPitch(2);
    source.PlayOneShot(tone);
    Wait(0.45);
    EXPECT_TRUE(source.IsPlaying());
    Wait(0.1);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, FilesThatCannotBePlayedAreRefused)
{
    content.Write("sound/stereo.wav", Tone(2));
    // The header still promises 16000 bytes of samples, but only 456 follow its 44 bytes.
    content.Write("sound/cut.wav", Tone().substr(0, 500));
    content.Write("sound/empty.wav", "");
    for (const char* name : {"missing", "stereo", "cut", "empty"})
        EXPECT_THROW(AudioClip::Load(name), ContentError) << name;
}

} // namespace
} // namespace tapgrove

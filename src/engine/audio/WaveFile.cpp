/*
 * Finds the samples in a RIFF/WAVE file and loads them only on demand. `Open` walks the chunks,
 * takes the rate from "fmt " and stops at the first usable "data" chunk, keeping just its place
 * and size. `ReadSamples` opens the file again and reads that range.
 */
#include "engine/audio/WaveFile.h"

#include "engine/content/Content.h"

#include <fmt/core.h>

#include <fstream>

namespace tapgrove {
namespace {

// Little-endian, for at most 4 bytes: 0x44 0xAC gives 0xAC44, or 44100. Past the end each byte
// reads as 0xff, so the caller must check the stream.
std::uint32_t ReadNumber(std::istream& stream, int bytes)
{
    std::uint32_t number = 0;
    for (int i = 0; i < bytes; ++i)
        number |= static_cast<std::uint32_t>(stream.get() & 0xff) << (8 * i);
    return number;
}

std::string ReadTag(std::istream& stream)
{
    std::string tag(4, '\0');
    stream.read(tag.data(), 4);
    return tag;
}

/// 0 for any format but mono 16-bit PCM.
std::uint32_t ReadSampleRate(std::istream& stream)
{
    const bool pcm = ReadNumber(stream, 2) == 1;
    const bool mono = ReadNumber(stream, 2) == 1;
    const std::uint32_t rate = ReadNumber(stream, 4);
    // Skips the byte rate (4) and the block size (2).
    stream.ignore(6);
    return pcm && mono && ReadNumber(stream, 2) == 16 ? rate : 0;
}

} // namespace

WaveFile WaveFile::Open(std::string name)
{
    const std::string file = fmt::format("sound/{}.wav", name);
    if (!Content::Exists(file))
        throw ContentError(file + ": there is no such file");

    WaveFile wave{std::move(name), Content::PathOf(file)};
    std::ifstream stream(wave.path, std::ios::binary | std::ios::ate);
    const std::int64_t fileSize = stream.tellg();
    const bool isWave = ReadTag(stream.seekg(0)) == "RIFF" && ReadTag(stream.ignore(4)) == "WAVE";
    while (isWave && stream) {
        const std::string tag = ReadTag(stream);
        const std::uint32_t size = ReadNumber(stream, 4);
        const std::int64_t start = stream.tellg();
        // `start` has 64 bits, so a huge `size` cannot wrap the sum.
        if (!stream || start + size > fileSize)
            break;
        if (tag == "fmt ")
            wave.sampleRate = ReadSampleRate(stream);
        if (tag == "data" && wave.sampleRate > 0 && size >= 2) {
            wave.firstByte = start;
            wave.byteCount = size - size % 2;
            return wave;
        }
        // Chunks are padded to an even length: one of 5 bytes takes 6. Seeking from `start` makes
        // it irrelevant how much of the chunk was read.
        stream.seekg(start + size + size % 2);
    }
    throw ContentError(file + ": expected a whole WAV file of mono 16-bit PCM");
}

std::vector<char> WaveFile::ReadSamples() const
{
    std::vector<char> samples(byteCount);
    std::ifstream(path, std::ios::binary).seekg(firstByte).read(samples.data(), byteCount);
    return samples;
}

} // namespace tapgrove

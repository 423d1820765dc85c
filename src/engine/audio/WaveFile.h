#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tapgrove {

/// What the header of a mono 16-bit PCM file under `sound/` says.
struct WaveFile {
    /// Throws `ContentError` for a file that is missing, cut short or of another kind.
    static WaveFile Open(std::string name);

    /// Little-endian. What can no longer be read is silence.
    std::vector<char> ReadSamples() const;
    float Length() const { return static_cast<float>(byteCount) / 2 / static_cast<float>(sampleRate); }

    std::string name;
    std::string path;
    std::uint32_t sampleRate = 0;
    std::int64_t firstByte = 0;
    std::uint32_t byteCount = 0;
};

} // namespace tapgrove

#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace tapgrove {

class FieldReader;
struct WaveFile;

/// A sound, or none; cheap to copy. Authored as the file's name under `sound/`, such as "coin_in". Its samples are
/// read only when it is first heard.
class AudioClip {
public:
    AudioClip() = default;

    /// Throws `ContentError` when the file is missing or is not mono 16-bit PCM.
    static AudioClip Load(std::string_view name);

    explicit operator bool() const { return file != nullptr; }
    bool operator==(const AudioClip&) const = default;

    std::string_view Name() const;
    /// In seconds, at pitch 1; 0 for none.
    float Length() const;

private:
    friend class Speaker;

    std::shared_ptr<const WaveFile> file;
};

void ReadField(const FieldReader& reader, AudioClip& clip);

} // namespace tapgrove

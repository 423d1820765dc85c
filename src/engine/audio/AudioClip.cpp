/*
 * Loads sounds through a map shared across the app, so clips of the same name share one
 * `WaveFile`.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/WaveFile.h"
#include "engine/content/Fields.h"

namespace tapgrove {
namespace {

struct LoadedClips : std::map<std::string, AudioClip> {};

} // namespace

AudioClip AudioClip::Load(std::string_view name)
{
    // Indexing adds an empty clip for a new name. If opening the file throws, that entry stays
    // empty and the next load tries again.
    AudioClip& clip = AppLocal<LoadedClips>()[std::string(name)];
    if (!clip)
        clip.file = std::make_shared<const WaveFile>(WaveFile::Open(std::string(name)));
    return clip;
}

std::string_view AudioClip::Name() const
{
    return file ? std::string_view(file->name) : std::string_view();
}

float AudioClip::Length() const
{
    return file ? file->Length() : 0;
}

void ReadField(const FieldReader& reader, AudioClip& clip)
{
    clip = {};
    if (reader.IsNull())
        return;
    const std::string& name = reader.Text();
    detail::LoadFor(reader, [&] { clip = AudioClip::Load(name); });
}

} // namespace tapgrove

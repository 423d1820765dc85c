/*
 * Plays cues by id and keeps the background loops running. A cue goes from FindEntry through a
 * random clip and Tune to either the shared source on the manager's own object or a temporary
 * object at a position. Loops get one child source per authored entry, adopted from the scene
 * where possible and created otherwise. Pitches are set as a product with globalPitchMultiplier,
 * which lets a later change rescale sources that are already set up.
 */
#include "game/presentation/audio/AudioManager.h"

#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "game/progression/weapons/WeaponDefinition.h"
#include "game/progression/weapons/WeaponManager.h"

#include <algorithm>
#include <charconv>

namespace tapgrove {
namespace {

/// The number after the prefix; a name that has none sorts last.
int LoopNumber(const AudioSource& source)
{
    // The name must start with the prefix, because parsing begins right behind it;
    // AdoptEnvironmentSources checks that first. The rest must be digits to the end: a suffix of
    // 12 gives 12, while 2b counts as no number.
    const std::string& name = source.Owner().Name();
    const char* const end = name.data() + name.size();
    int number = 0;
    const auto [stop, error] = std::from_chars(name.data() + AudioManager::EnvironmentSourcePrefix.size(), end, number);
    return error == std::errc() && stop == end ? number : std::numeric_limits<int>::max();
}

} // namespace

void AudioManager::Describe(Fields<AudioManager>& fields)
{
    fields.Add("audioEntries", &AudioManager::audioEntries);
    fields.Add("defaultWeaponAudioId", &AudioManager::defaultWeaponAudioId);
    fields.Add("weaponAudioEntries", &AudioManager::weaponAudioEntries);
    fields.Add("environmentLoops", &AudioManager::environmentLoops);
}

void AudioManager::OnCreate()
{
    // An object whose claim fails stops here, before it adopts, destroys or starts any loop
    // source.
    if (!ClaimInstance())
        return;
    OneShotSource();
    AdoptEnvironmentSources();
    StartEnvironmentLoops();
}

bool AudioManager::PlayOneShot(AudioId id, bool useCritical)
{
    const AudioEntry* entry = FindEntry(id);
    // The clip is drawn before the source is touched, so a cue without one leaves the shared
    // source's settings as they were.
    const AudioClip clip = entry ? entry->DrawClip(useCritical) : AudioClip();
    if (!clip)
        return false;
    AudioSource& source = OneShotSource();
    Tune(source, *entry);
    source.PlayOneShot(clip, entry->EffectiveVolume(useCritical));
    return true;
}

bool AudioManager::PlayAtPosition(AudioId id, Vec2 position, bool useCritical)
{
    const AudioEntry* entry = FindEntry(id);
    const AudioClip clip = entry ? entry->DrawClip(useCritical) : AudioClip();
    if (!clip)
        return false;
    SceneObject& object = SceneObject::Create("AudioManager_SpatialOneShot");
    object.SetPosition(position);
    AudioSource& source = object.Add<AudioSource>();
    Tune(source, *entry);
    source.SetClip(clip);
    source.SetVolume(entry->EffectiveVolume(useCritical));
    source.Play();
    // The pitch is read after Tune, since it changes how long the clip sounds: 1 second at pitch 2
    // gives 0.5, plus 0.05 so that the end is not cut off.
    object.DestroyAfter(clip.Length() / source.Pitch() + 0.05f);

    // References to objects that are gone read as empty; dropping them with each new sound keeps
    // the list from growing without end.
    std::erase_if(spatialSources, [](const Ref<AudioSource>& each) { return !each; });
    spatialSources.emplace_back(source);
    return true;
}

bool AudioManager::PlayWeaponHit(bool useCritical)
{
    return PlayOneShot(ResolveWeaponAudioId(), useCritical);
}

AudioClip AudioManager::GetClip(AudioId id) const
{
    const AudioEntry* entry = FindEntry(id);
    if (!entry)
        return {};
    const auto& extras = entry->additionalClips;
    const auto extra = std::find_if(extras.begin(), extras.end(), [](const AudioClip& clip) { return bool(clip); });
    // Nothing is drawn at random here: the main clip wins, then the first extra that is set. If
    // there is none, the empty main clip is returned.
    return entry->clip || extra == extras.end() ? entry->clip : *extra;
}

void AudioManager::SetGlobalPitchMultiplier(float value)
{
    value = std::clamp(value, 0.05f, 3.0f);
    if (Approximately(value, globalPitchMultiplier))
        return;
    // Scaling by the ratio keeps each source's own random pitch. Going from 1 to 0.5 takes a
    // source at 1.2 to 0.6. The lower limit above keeps the old value, the divisor, from being
    // zero.
    const float ratio = value / std::exchange(globalPitchMultiplier, value);
    const auto bend = [ratio](AudioSource* source) {
        if (source)
            source->SetPitch(source->Pitch() * ratio);
    };
    bend(oneShotSource);
    std::for_each(environmentSources.begin(), environmentSources.end(), bend);
    std::for_each(spatialSources.begin(), spatialSources.end(), bend);
}

void AudioManager::StopAllAudio()
{
    if (oneShotSource)
        oneShotSource->Stop();
    for (AudioSource* source : environmentSources) {
        if (source)
            source->Stop();
    }
}

const AudioManager::AudioEntry* AudioManager::FindEntry(AudioId id) const
{
    // With duplicate ids the first entry wins. The pointer leads into audioEntries, so it holds
    // only while that list is unchanged.
    const auto found = std::find_if(audioEntries.begin(), audioEntries.end(),
                                    [id](const AudioEntry& entry) { return entry.id == id; });
    return found == audioEntries.end() ? nullptr : &*found;
}

AudioManager::AudioId AudioManager::ResolveWeaponAudioId() const
{
    const WeaponDefinition* weapon = WeaponManager::CurrentWeapon();
    if (!weapon)
        return defaultWeaponAudioId;
    // The same weapon object is looked for in the whole list before ids are compared, so an exact
    // match further down beats an earlier entry that only shares the id.
    for (const WeaponAudioEntry& entry : weaponAudioEntries) {
        if (entry.weapon.get() == weapon)
            return entry.audioId;
    }
    for (const WeaponAudioEntry& entry : weaponAudioEntries) {
        // Two weapons with empty ids must not count as equal, or the first such entry would claim
        // them all.
        if (entry.weapon && !weapon->WeaponId().empty() && entry.weapon->WeaponId() == weapon->WeaponId())
            return entry.audioId;
    }
    return defaultWeaponAudioId;
}

AudioSource& AudioManager::OneShotSource()
{
    // The source is looked up or added on first use and again if it has gone, so callers can rely
    // on the reference.
    if (!oneShotSource) {
        oneShotSource = Owner().GetOrAdd<AudioSource>();
        oneShotSource->SetPlayOnStart(false);
    }
    return *oneShotSource;
}

void AudioManager::Tune(AudioSource& source, const AudioEntry& entry) const
{
    source.SetLoop(false);
    source.SetSpatialBlend(entry.spatialBlend);
    source.SetRolloff(entry.rolloffMode);
    source.SetPitch(entry.DrawPitch() * globalPitchMultiplier);
}

void AudioManager::AdoptEnvironmentSources()
{
    for (const SceneObject* child : Owner().Children()) {
        if (auto* source = child->Get<AudioSource>(); source && child->Name().starts_with(EnvironmentSourcePrefix))
            environmentSources.emplace_back(source);
    }
    // Numbers are compared as numbers, so 10 comes after 2. The stable sort leaves sources without
    // a number in child order at the end.
    std::stable_sort(environmentSources.begin(), environmentSources.end(),
                     [](const auto& a, const auto& b) { return LoopNumber(*a) < LoopNumber(*b); });
    // Surplus goes from the back, unnumbered sources first: four sources for three loops lose the
    // last one.
    for (; environmentSources.size() > environmentLoops.size(); environmentSources.pop_back())
        environmentSources.back()->Owner().Destroy();
}

void AudioManager::StartEnvironmentLoops()
{
    for (std::size_t i = 0; i < environmentLoops.size(); ++i) {
        const std::string name = fmt::format("{}{}", EnvironmentSourcePrefix, i);
        // This is reached once the adopted sources are used up, and adds exactly one, so index i
        // is valid below. With one adopted source and three loops, i = 1 and i = 2 come here.
        if (i == environmentSources.size()) {
            // A child may have the right name but no AudioSource, in which case it was not
            // adopted; it is reused and given one.
            SceneObject* child = Owner().FindChild(name);
            environmentSources.emplace_back(
                (child ? *child : SceneObject::Create(name, &Owner())).GetOrAdd<AudioSource>());
        }

        const EnvironmentLoopEntry& entry = environmentLoops[i];
        AudioSource& source = *environmentSources[i];
        // Sources take the name of their slot, so the lookup for a later slot cannot find one that
        // is already in use.
        source.Owner().SetName(name);
        source.SetLoop(true);
        source.SetSpatialBlend(0);
        source.SetRolloff(AudioRolloff::Linear);
        source.SetClip(entry.clip);
        source.SetVolume(entry.volume);
        source.SetPitch(globalPitchMultiplier);
        // An adopted source is enabled only after this step, and then starts by itself.
        source.SetPlayOnStart(true);
        source.Play();
    }
}

} // namespace tapgrove

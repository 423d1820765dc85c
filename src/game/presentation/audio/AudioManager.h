#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/content/Assets.h"
#include "engine/scene/SceneSingleton.h"

#include <vector>

namespace tapgrove {

class WeaponDefinition;

/// The scene's sound: cues by id, each with variants and a pitch range, and the loops of the surroundings.
class AudioManager : public SceneSingleton<AudioManager> {
public:
    static constexpr int ExecutionOrder = -280;
    static constexpr std::string_view EnvironmentSourcePrefix = "AudioManager_EnvironmentLoop_";

    enum class AudioId {
        RichHandHit,
        FruitKnifeHit,
        ClawHammerHit,
        HumanSpawn,
        HumanDie,
        HumanFootstep,
        LumberjackChop,
        MinerMine,
        BerryPickerPick,
        CoinIn,
    };

    struct AudioEntry {
        static void Describe(Fields<AudioEntry>& fields);
        /// Fills in the volumes that are not marked as authored.
        void Validate();

        float EffectiveVolume(bool critical) const;
        /// A critical request falls back to the normal clips.
        AudioClip DrawClip(bool critical) const;
        float DrawPitch() const;

        AudioId id = AudioId::RichHandHit;
        AudioClip clip;
        std::vector<AudioClip> additionalClips;
        AudioClip criticalClip;
        std::vector<AudioClip> additionalCriticalClips;
        float volume = 0;
        bool volumeInitialized = false;
        float criticalVolume = 0;
        bool criticalVolumeInitialized = false;
        /// Cues always play once.
        bool loop = false;
        AudioRolloff rolloffMode = AudioRolloff::Logarithmic;
        float spatialBlend = 0;
        bool randomizePitch = false;
        float minPitch = 1;
        float maxPitch = 1;
    };

    struct EnvironmentLoopEntry {
        static void Describe(Fields<EnvironmentLoopEntry>& fields);
        void Validate();

        AudioClip clip;
        float volume = 0;
        bool volumeInitialized = false;
    };

    struct WeaponAudioEntry {
        static void Describe(Fields<WeaponAudioEntry>& fields);

        Asset<WeaponDefinition> weapon;
        AudioId audioId = AudioId::RichHandHit;
    };

    static void Describe(Fields<AudioManager>& fields);

    void OnCreate() override;

    // Each of these is false, and silent, when the cue has no entry or no clip.
    bool PlayOneShot(AudioId id, bool useCritical = false);
    bool PlayAtPosition(AudioId id, Vec2 position, bool useCritical = false);
    /// The cue of the selected weapon.
    bool PlayWeaponHit(bool useCritical = false);

    /// The cue's first clip, if any.
    AudioClip GetClip(AudioId id) const;

    float GlobalPitchMultiplier() const { return globalPitchMultiplier; }
    /// Also bends what is already sounding.
    void SetGlobalPitchMultiplier(float value);
    void StopAllAudio();

private:
    const AudioEntry* FindEntry(AudioId id) const;
    AudioId ResolveWeaponAudioId() const;
    AudioSource& OneShotSource();
    void Tune(AudioSource& source, const AudioEntry& entry) const;
    void AdoptEnvironmentSources();
    void StartEnvironmentLoops();

    std::vector<AudioEntry> audioEntries;
    AudioId defaultWeaponAudioId = AudioId::RichHandHit;
    std::vector<WeaponAudioEntry> weaponAudioEntries;
    std::vector<EnvironmentLoopEntry> environmentLoops;

    Ref<AudioSource> oneShotSource;
    std::vector<Ref<AudioSource>> environmentSources;
    std::vector<Ref<AudioSource>> spatialSources;
    float globalPitchMultiplier = 1;
};

} // namespace tapgrove

/*
 * Checks which clip a cue plays, how the global pitch reaches sources that already sound, and how
 * environment loops are set up and stopped. One object is spawned for each test with entries that
 * are duplicated, incomplete or empty on purpose. The tests then read the result from the engine's
 * list of sounding sources or from the sources themselves.
 */
#include "game/presentation/audio/AudioManager.h"

#include "engine/audio/Audio.h"
#include "engine/content/Content.h"
#include "engine/scene/Scene.h"
#include "support/EngineTest.h"

namespace tapgrove {
namespace {

using Id = AudioManager::AudioId;

class AudioManagerTest : public EngineTest {
protected:
    // Takes the last source in the list, so something must be sounding when it is called.
    static std::string LastSound() { return std::string(Audio::Sounding().back().Name()); }

    // RichHandHit appears twice to show that the first entry counts, and HumanDie has no clip at
    // all. CoinIn's random pitch runs from 1.1 to 1.1, which makes it predictable. The child is a
    // loop source left from before, for the manager to adopt.
    SceneObject& object = Content::Spawn(R"({"components": {"AudioManager": {
        "audioEntries": [
            {"id": "RichHandHit", "clip": "rich_hand_hit_1", "criticalClip": "rich_hand_critical_1"},
            {"id": "RichHandHit", "clip": "coin_in_2"},
            {"id": "CoinIn", "additionalClips": ["coin_in_1"], "randomizePitch": true, "minPitch": 1.1, "maxPitch": 1.1},
            {"id": "HumanDie"}],
        "environmentLoops": [{"clip": "meadow_loop"}, {"clip": "menu_tune", "volume": 0.2}]}},
        "children": [{"name": "AudioManager_EnvironmentLoop_5", "components": {"AudioSource": {}}}]})");
    AudioManager& audio = *object.Get<AudioManager>();
};

TEST_F(AudioManagerTest, ACuePlaysItsFirstEntryAndFallsBackToItsNormalClips)
{
    struct Case {
        Id id;
        bool critical;
        const char* clip;
    };
    // CoinIn has neither a critical nor a main clip, so a critical cue goes down to its additional
    // clips.
    for (const Case& c : {Case{Id::RichHandHit, false, "rich_hand_hit_1"},
                          Case{Id::RichHandHit, true, "rich_hand_critical_1"}, Case{Id::CoinIn, true, "coin_in_1"}}) {
        EXPECT_TRUE(audio.PlayOneShot(c.id, c.critical));
        EXPECT_EQ(LastSound(), c.clip);
    }
    // HumanDie has an entry without clips and MinerMine has no entry; both report false.
    EXPECT_FALSE(audio.PlayOneShot(Id::HumanDie));
    EXPECT_FALSE(audio.PlayOneShot(Id::MinerMine));
    EXPECT_EQ(audio.GetClip(Id::CoinIn).Name(), "coin_in_1");
}

TEST_F(AudioManagerTest, TheGlobalPitchBendsWhatIsSounding)
{
    audio.PlayOneShot(Id::CoinIn);
    audio.PlayAtPosition(Id::CoinIn, {1, 1});
    const Ref<SceneObject> positioned = Scene::FindObject("AudioManager_SpatialOneShot");
    audio.SetGlobalPitchMultiplier(0.65f);
    // The multiplier scales the pitch a source started with: 1.1 x 0.65 = 0.715 for the coin, 1 x
    // 0.65 for the loop.
    EXPECT_FLOAT_EQ(object.Get<AudioSource>()->Pitch(), 0.715f);
    EXPECT_FLOAT_EQ(positioned->Get<AudioSource>()->Pitch(), 0.715f);
    EXPECT_FLOAT_EQ(object.Children()[0]->Get<AudioSource>()->Pitch(), 0.65f);

    // Values above 3 are clamped to 3.
    audio.SetGlobalPitchMultiplier(10);
    EXPECT_EQ(audio.GlobalPitchMultiplier(), 3);
    Wait(2);
    EXPECT_FALSE(positioned);
}

TEST_F(AudioManagerTest, LoopsAdoptTheSourcesThatAreThereAndPlayUntilStopped)
{
    Wait(1);
    // Two loops and two children mean that the old source was reused and now bears one of the
    // names below; a third child would be a leftover.
    ASSERT_EQ(object.Children().size(), 2u);
    // The first loop sets no volume and gets the default of 0.5.
    EXPECT_EQ(object.FindChild("AudioManager_EnvironmentLoop_0")->Get<AudioSource>()->Volume(), 0.5f);
    EXPECT_EQ(object.FindChild("AudioManager_EnvironmentLoop_1")->Get<AudioSource>()->Volume(), 0.2f);
    EXPECT_EQ(Audio::Sounding().size(), 2u);
    audio.StopAllAudio();
    EXPECT_TRUE(Audio::Sounding().empty());
}

} // namespace
} // namespace tapgrove

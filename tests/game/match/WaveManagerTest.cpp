/*
 * Looks at how a wave is put together: when shops are due, where humans appear and which way they
 * face, which trades come, and what a boss is given. Most tests author one round, call its waves
 * and inspect the humans in the order in which they arrived. An empty wave often stands before the
 * boss, so the boss is reached by calling twice or by waiting. Where chance plays a part, a test
 * repeats the draw or checks a range.
 */
#include "SmallRun.h"
#include "engine/animation/SkeletonRenderer.h"
#include "engine/content/Fields.h"
#include "engine/scene/Scene.h"
#include "game/units/traits/TraitContainer.h"

#include <gmock/gmock.h>

#include <set>

namespace tapgrove {
namespace {

using Waves = SmallRun;
using testing::ElementsAre;

TEST_F(Waves, ShopsFollowTheListedWavesAndTheBoss)
{
    struct Case {
        const char* round;
        std::vector<int> shops;
    };
    // Without a list shops come after waves 2, 4 and 5, and a boss adds 6. In a round of two waves
    // the listed 3 lies past the end and is ignored.
    for (const Case& c : {Case{R"({"waveSizes": [], "shopWaveIndices": []})", {2, 4, 5}},
                          Case{R"({"waveSizes": [1, 1], "shopWaveIndices": [1, 3]})", {1}},
                          Case{R"({"waveSizes": [1, 1, 1, 1], "bossWave": {"enabled": true}})", {2, 4, 5, 6}}}) {
        Restart();
        Begin(fmt::format("[{}]", c.round));
        std::vector<int> shops;
        for (int wave = 1; wave <= 6; ++wave) {
            if (waves->ShouldOfferShop(wave))
                shops.push_back(wave);
        }
        EXPECT_EQ(shops, c.shops) << c.round;
    }
}

TEST_F(Waves, HumansArriveOneByOneEvenlyRoundTheCampsPivot)
{
    Begin(R"([{"waveSizes": [3]}])");
    // The child stands at (0, -2) within a parent at (-1, 0), so the centre to expect is (-1, -2)
    // and not the parent's own place.
    waves->SetCampReference(
        &Content::Spawn(R"({"position": [-1, 0], "children": [{"name": "Pivot", "position": [0, -2]}]})"));
    run->AdvanceWaveFromButton();
    // The first human arrives within the call itself and the others follow over the next moments.
    EXPECT_EQ(Humans().size(), 1u);
    Wait(0.5);

    const std::vector<HumanBase*> humans = Humans();
    ASSERT_EQ(humans.size(), 3u);
    const Vec2 center(-1, -2);
    for (std::size_t i = 0; i < 3; ++i) {
        const Vec2 offset = humans[i]->Owner().Position() - center;
        const Vec2 next = humans[(i + 1) % 3]->Owner().Position() - center;
        // The radius is 1.5 with up to 0.25 of variation; the last thousandth allows for rounding.
        EXPECT_NEAR(Length(offset), 1.5, 0.251);
        // Three humans stand 120 degrees apart, so turning one direction by that much must give
        // the next. The index wraps round, which compares the last with the first.
        EXPECT_NEAR(Distance(Normalized(Rotated(offset, 120)), Normalized(next)), 0, 0.01);
        EXPECT_EQ(humans[i]->GetCampPosition(), center);
    }
}

TEST_F(Waves, ANewcomersFacingIsItsSideOfACentralCampAndTheOppositeWithoutOne)
{
    for (const bool hasCamp : {true, false}) {
        Restart();
        Begin(R"([{"waveSizes": [4]}])");
        if (hasCamp)
            waves->SetCampReference(&Content::Spawn("{}"));
        SpawnWave();
        Wait(0.5);
        for (const HumanBase* human : Humans()) {
            const bool mirrored = human->Owner().GetInChildren<SkeletonRenderer>()->Owner().WorldScale().x < 0;
            // For a human at x = -1 this expects a mirrored figure with a camp and an unmirrored
            // one without; at x = 1 it is the other way round.
            EXPECT_EQ(mirrored, (human->Owner().Position().x < 0) == hasCamp);
        }
    }
}

TEST_F(Waves, ASpotAvoidsCollidersOrElseLiesOnThePlainRing)
{
    Begin("[]");
    // The wall is 10 wide around x = 5.9, so its left edge is at 0.9. A spot below 0.56 keeps
    // clear of it. Any other spot has to be the fallback, which lies at exactly 1.5 from the
    // centre.
    SceneObject& wall = Content::Spawn(R"({"position": [5.9, 0], "components": {"BoxCollider": {"size": [10, 10]}}})");
    for (int i = 0; i < 50; ++i) {
        const Vec2 spot = waves->GetSpawnPositionNearCamp();
        EXPECT_TRUE(spot.x < 0.56f || Approximately(Length(spot), 1.5f)) << spot.x;
    }
    // Now the wall reaches from -5 to 5 and covers every candidate, which leaves the fallback
    // alone.
    wall.SetPosition({0, 0});
    EXPECT_FLOAT_EQ(Length(waves->GetSpawnPositionNearCamp()), 1.5f);
}

TEST_F(Waves, OnlyTradesWithWorkLeftComeButABossAlwaysDoes)
{
    Begin(R"([{"waveSizes": [8, 2], "bossWave": {"enabled": true}}])", R"("victoryRoundTarget": 1)");
    // Only the mineral remains, so all eight must be miners; a draw that ignored this would hardly
    // give eight by luck.
    Scene::FindObject("Tree")->Destroy();
    Scene::FindObject("Bush")->Destroy();
    SpawnWave();
    for (const HumanBase* human : Humans())
        EXPECT_EQ(human->Profession(), HumanProfession::Miner);

    Scene::FindObject("Mineral")->Destroy();
    SpawnWave();
    // With no work left the second wave brings nobody, and the count stays at 8.
    EXPECT_EQ(Humans().size(), 8u);
    SpawnWave();
    ASSERT_EQ(Humans().size(), 9u);
    // The boss comes all the same, and with no trade to prefer it takes the first template of the
    // list.
    EXPECT_EQ(Humans().back()->Profession(), HumanProfession::Lumberjack);
}

TEST_F(Waves, EachBossSlotGivesItsTemplateStatsNameAndTraits)
{
    // Four are asked for but only three slots given, so the fourth comes with default settings,
    // which include one trait.
    Begin(R"([{"waveSizes": [0], "roundMaxHPBonus": 5, "bossWave": {"enabled": true, "spawnCount": 4, "slots": [
        {"humanMode": "SpecificTemplate", "specificTemplate": "units/bosses/JamQueen", "customName": "Her Majesty",
         "overrideStats": true, "overrideMaxHP": 300, "overrideArmor": 7,
         "traitMode": "ManualSelection", "manualTraits": ["CampHeal", "AllRounder"]},
        {"humanMode": "SpecificTemplate", "traitMode": "None", "customNameLocalized": "boss.granny"},
        {"randomTraitCount": 0, "overrideStats": true, "overrideMaxHP": -3}]}}])");
    SpawnWave();
    SpawnWave();
    Wait(2);

    const std::vector<HumanBase*> humans = Humans();
    ASSERT_EQ(humans.size(), 4u);
    EXPECT_EQ(humans[0]->BossLook(), "JamQueen");
    // The override of 300 is raised by the round's 5.
    EXPECT_EQ(humans[0]->HP(), 305);
    EXPECT_EQ(humans[0]->GetArmorValue(), 7);
    EXPECT_TRUE(humans[0]->GetHoverInfo().starts_with("Her Majesty"));
    // A trait may be listed without the ending that its type name carries.
    EXPECT_THAT(TraitContainer::Of(*humans[0]).TraitTypeNames(), ElementsAre("CampHealTrait", "AllRounderTrait"));
    EXPECT_TRUE(humans[1]->GetHoverInfo().starts_with("Granny"));
    EXPECT_FALSE(TraitContainer::Of(*humans[1]).HasTrait());
    // An override of -3 is lifted to 1 before the round's 5 is added.
    EXPECT_EQ(humans[2]->GetMaxHP(), 6);
    EXPECT_EQ(TraitContainer::Of(*humans[3]).Traits().size(), 1u);
}

TEST_F(Waves, PresetsAreDrawnWithoutRepetitionAndJoined)
{
    // The null entry must be passed over, neither drawn nor counted among the two.
    Begin(R"([{"waveSizes": [0], "bossWave": {"enabled": true, "presetsToSample": 2, "presetPool": [
        {"displayName": "A", "spawnCount": 2}, null, {"displayName": "B", "spawnCount": 2},
        {"displayName": "C", "spawnCount": 2}]}}])");
    std::set<std::string> names;
    // Three presets give 3 x 2 = 6 ordered pairs. If draws are even, 60 of them miss a pair about
    // once in ten thousand runs.
    for (int draw = 0; draw < 60; ++draw) {
        run->ApplyRoundSettings(0, false);
        names.insert(waves->ActiveBossName());
    }
    // The set is sorted, so the names can be listed in alphabetical order. No pair such as "A / A"
    // may appear.
    EXPECT_THAT(names, ElementsAre("A / B", "A / C", "B / A", "B / C", "C / A", "C / B"));
    SpawnWave();
    SpawnWave();
    Wait(2);
    // The two drawn presets add up their humans, 2 and 2.
    EXPECT_EQ(Humans().size(), 4u);
}

TEST_F(Waves, EveryShippedBossGetsAllThatItsPresetNames)
{
    for (const std::string& name : Content::List("data/bosses", ".json")) {
        SCOPED_TRACE(name);
        Restart();
        // The limit is the run's highest; a trait that a profession cannot carry would be dropped silently.
        Begin(fmt::format(R"([{{"waveSizes": [0], "maxTraitsPerHuman": 3,
                  "bossWave": {{"enabled": true, "presetsToSample": 1, "presetPool": ["bosses/{}"]}}}}])",
                          name));
        SpawnWave();
        Wait(2);

        const Asset<BossWavePreset> preset = Content::Load<BossWavePreset>("bosses/" + name);
        const std::vector<HumanBase*> humans = Humans();
        // Stops here on a mismatch, because the loop below uses one index for both lists.
        ASSERT_EQ(humans.size(), preset->slots.size());
        // A preset's file name has to be the look of its first human.
        EXPECT_EQ(humans.front()->BossLook(), name);
        EXPECT_TRUE(humans.front()->GetHoverInfo().starts_with(preset->DisplayName()));
        for (std::size_t i = 0; i < humans.size(); ++i) {
            // Only a hand-picked list fixes how many traits to expect, so other slots are not
            // counted.
            if (preset->slots[i].traitMode == BossTraitMode::ManualSelection)
                EXPECT_EQ(TraitContainer::Of(*humans[i]).Traits().size(), preset->slots[i].manualTraits.size());
        }
    }
}

} // namespace
} // namespace tapgrove

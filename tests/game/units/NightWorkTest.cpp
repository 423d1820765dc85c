/*
 * Plays nights in which workers leave the camp, strike a node, sleep and walk back. Each test
 * plants nodes, places workers and then compares node health, the stockpile and the workers
 * themselves. Some let the night run through; others step in at a given second to kill a worker or
 * destroy its target. What a strike takes from a node and what reaches the stockpile are checked
 * apart, since a death or a lost node can separate the two.
 */
#include "FieldTest.h"
#include "engine/animation/SkeletonRenderer.h"
#include "engine/audio/Audio.h"
#include "engine/physics/Physics.h"
#include "game/progression/skills/SkillManager.h"

#include <set>

namespace tapgrove {
namespace {

using NightWorkTest = FieldTest;

TEST_F(NightWorkTest, EachProfessionWorksItsOwnResourceAndWalksBack)
{
    const ResourceNode& tree = Plant("Tree", 10, {5, 0});
    const ResourceNode& mineral = Plant("Mineral", 10, {-5, 0});
    const ResourceNode& bush = Plant("BerryBush", 10, {0, 4});
    Worker& lumberjack = Place("Lumberjack", {2, 1});
    Place("Miner");
    Place("BerryPicker");
    PlayNight();

    EXPECT_EQ(tree.CurrentHealth(), 8);
    EXPECT_EQ(mineral.CurrentHealth(), 9);
    EXPECT_EQ(bush.CurrentHealth(), 9);
    EXPECT_EQ(ResourceManager::Instance()->Timber(), 2);
    // The night's yield reaches the lumberjack too: one metal gives 3 armor and one berry 5 HP.
    EXPECT_EQ(lumberjack.GetArmorValue(), 3);
    EXPECT_EQ(lumberjack.HP(), 35);
    EXPECT_EQ(lumberjack.Owner().Position(), Vec2(2, 1));
    EXPECT_EQ(lumberjack.VisualAlpha(), 1);
    EXPECT_EQ(Physics::OverlapPoint({0, 4.5f}).size(), 1u) << "the bush has its collider back";
}

TEST_F(NightWorkTest, EachProfessionIsHeardWalkingWorkingAndDying)
{
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"Lumberjack", "Tree", "lumberjack_chop"},
        {"Miner", "Mineral", "miner_mine"},
        {"BerryPicker", "BerryBush", "berry_picker_pick"}};
    for (const auto& [profession, node, strikeSound] : cases) {
        SCOPED_TRACE(profession);
        ClearField();
        Content::Spawn(R"([{"name": "CoinFlights"}, {"include": "gameplay/Presentation"}])");
        // Polls for up to five seconds, as the moment of a sound is not fixed. Only the start of
        // the clip's name is compared.
        const auto isHeard = [this](std::string_view sound) {
            return WaitUntil(
                [sound] {
                    return std::ranges::any_of(
                        Audio::Sounding(), [sound](const AudioClip& clip) { return clip.Name().starts_with(sound); });
                },
                5);
        };
        Plant(node, 10);
        Worker& human = Place(profession);
        // Only started, not played through, because the sounds have to be caught while the night
        // runs.
        StartNight();
        EXPECT_TRUE(isHeard("human_footstep"));
        EXPECT_TRUE(isHeard(strikeSound));
        human.TakeLethalDamage();
        EXPECT_TRUE(isHeard("human_die"));
    }
}

TEST_F(NightWorkTest, ADeathAtAnyMomentEndsItsWorkThereAndTheNightEnds)
{
    // Waiting to leave, on the way out, at the tree, on the way home, asleep, and walking back.
    for (const double seconds : {0.1, 0.6, 1.2, 2.0, 3.2, 3.9}) {
        SCOPED_TRACE(seconds);
        ClearField();
        const ResourceNode& tree = Plant("Tree", 10);
        const Ref<Worker> human = Place("Lumberjack");
        StartNight();
        Wait(seconds);
        // Makes sure that the death falls within the night; otherwise the case would prove
        // nothing.
        ASSERT_TRUE(HumanManager::Instance()->IsInteractionLocked());
        // In the later cases the tree has already been struck, so the comparison is with this
        // moment and not with the start.
        const int treeHealth = tree.CurrentHealth();
        const int timber = ResourceManager::Instance()->Timber();
        const Vec2 place = human->Owner().Position();

        // With a certain chance of offspring, any work left running after the death would show up
        // as a living clone.
        human->SetReproductionChance(1);
        human->TakeLethalDamage();
        EXPECT_EQ(human->Owner().Position(), place);
        Frames(3);
        EXPECT_FALSE(HumanManager::Instance()->IsInteractionLocked());
        // Gives a leftover routine ample time to betray itself.
        Wait(6);
        EXPECT_EQ(tree.CurrentHealth(), treeHealth);
        EXPECT_EQ(ResourceManager::Instance()->Timber(), timber);
        EXPECT_TRUE(Living().empty());
    }
}

TEST_F(NightWorkTest, APickerKilledByItsOwnHarvestBringsNothingHome)
{
    // A chance of 1 makes the harvest deadly. The bush still loses its berry, but nothing is
    // delivered and the birth trait brings no child.
    Content::Spawn(R"({"components": {"SkillManager": {}}})").Get<SkillManager>()->AddBerryKillChance(1);
    const ResourceNode& bush = Plant("BerryBush", 10);
    Place("BerryPicker", {2, 0}, {BossTraitId::BirthBossTrait});
    PlayNight();
    Wait(6);
    EXPECT_EQ(bush.CurrentHealth(), 9);
    EXPECT_EQ(ResourceManager::Instance()->Berry(), 0);
    EXPECT_TRUE(Living().empty());
}

TEST_F(NightWorkTest, NodesAreChosenAtRandomAndAHunterPicksAmongTheWeakest)
{
    for (const bool hunter : {false, true}) {
        ClearField();
        ResourceNode* const nodes[] = {&Plant("Mineral", 50, {5, 0}), &Plant("Mineral", 20, {-5, 0}),
                                       &Plant("Mineral", 20, {0, 4})};
        Worker& human = Place("Miner");
        TraitContainer::Of(human).SetPreferLowestResource(hunter);
        std::set<int> struck;
        // Twenty nights make it unlikely that a random choice misses a node: at even odds the
        // chance for a given one is (2/3)^20, about 0.0003.
        for (int night = 0; night < 20; ++night) {
            PlayNight();
            for (int i = 0; i < 3; ++i) {
                // Healing reports how much was missing, which tells whether the node was struck.
                // It also refills the node, so the two weakest stay tied at 20 for the next night.
                if (nodes[i]->HealResource(1) > 0)
                    struck.insert(i);
            }
        }
        EXPECT_EQ(struck, hunter ? (std::set{1, 2}) : (std::set{0, 1, 2}));
    }
}

TEST_F(NightWorkTest, ANodeDestroyedBeforeTheStrikeYieldsNothing)
{
    ResourceNode& doomed = Plant("Tree", 10);
    Worker& human = Place("Lumberjack");
    StartNight();
    // Long enough for the worker to have its target, too short for the strike. The second tree is
    // planted only now, so touching it would mean that the worker chose anew on the way.
    Wait(0.4);
    const ResourceNode& other = Plant("Tree", 10, {-5, 0});
    doomed.Strike(10);
    AwaitMorning();
    EXPECT_EQ(ResourceManager::Instance()->Timber(), 0);
    EXPECT_EQ(other.CurrentHealth(), 10);
    EXPECT_EQ(human.Owner().Position(), Vec2(2, 0));
}

TEST_F(NightWorkTest, AWalledInNodeIsPassedOver)
{
    const ResourceNode& walledIn = Plant("BerryBush", 3, {-5, 0});
    // The circle covers the ground round the bush and leaves nowhere to stand.
    Content::Spawn(R"({"layer": "Camp", "position": [-5, 0], "components": {"CircleCollider": {"radius": 2}}})");
    const ResourceNode& open = Plant("BerryBush", 10);
    // The trait draws the picker to the bush with 3 health first, so it reaches the open one only
    // after failing there.
    Place("BerryPicker", {2, 0}, {BossTraitId::LowResourceFocus});
    PlayNight();
    EXPECT_EQ(walledIn.CurrentHealth(), 3);
    EXPECT_EQ(open.CurrentHealth(), 9);
    EXPECT_TRUE(Logged("BerryPicker: Failed to place near bush 'BerryBush'. radius="));
}

TEST_F(NightWorkTest, ACrowdSharesTheSpotsAndSearchesAFullNodeOnlyOnce)
{
    const ResourceNode& bush = Plant("BerryBush", 1000);
    for (int i = 0; i < 60; ++i)
        Place("BerryPicker");
    PlayNight();
    // Between six and eleven fit round it.
    EXPECT_LE(bush.CurrentHealth(), 994);
    EXPECT_GE(bush.CurrentHealth(), 989);
    // Dozens find no room, yet the failure is logged once: after the first failed search the
    // others skip theirs.
    EXPECT_EQ(CountLogged("Failed to place near bush"), 1);
}

TEST_F(NightWorkTest, ACloneIsItsParentsEqualInFullColour)
{
    Worker& parent = Place("BerryPicker", {2, 0}, {BossTraitId::BerryFortitude, BossTraitId::BirthBossTrait});
    ResourceManager::Instance()->AddBerry(2);
    // Taken from the template, so a clone copied in the middle of an animation would be noticed.
    const float bodyScale = Content::LoadTemplate("units/BerryPicker").FindChild("Body")->LocalScale().y;
    parent.TakeDamage(7);
    PlayNight();

    ASSERT_EQ(Living().size(), 2u);
    Worker& clone = *Living().back();
    EXPECT_EQ(clone.HP(), 73);
    // Equal text means that health, maximum, armor, damage and traits all agree.
    EXPECT_EQ(clone.GetHoverInfo(), parent.GetHoverInfo());
    // The base must stay free of the berries' bonus, or that bonus would count twice when effects
    // are rebuilt.
    EXPECT_EQ(TraitContainer::Of(clone).BaseMaxHP(), 40);
    EXPECT_EQ(clone.Owner().GetInChildren<SkeletonRenderer>()->color.a, 1);
    EXPECT_EQ(clone.Owner().FindChild("Body")->LocalScale().y, bodyScale);
    EXPECT_GT(Length(clone.Owner().Position()), 1) << "the night waited for its walk";
}

TEST_F(NightWorkTest, AForcedSleeperRestsWithoutWorkingAndComesBack)
{
    const ResourceNode& tree = Plant("Tree", 10);
    Worker& human = Place("Lumberjack");
    human.ForceSleepAndReturn();
    PlayNight();
    // The night did not wait for the sleeper, which is still resting when morning comes.
    EXPECT_TRUE(human.IsForcedToRest());
    EXPECT_TRUE(WaitUntil([&] { return human.VisualAlpha() == 0; }));
    EXPECT_TRUE(WaitUntil([&] { return !human.IsForcedToRest(); }));
    EXPECT_EQ(human.Owner().Position(), Vec2(2, 0));
    EXPECT_EQ(tree.CurrentHealth(), 10);

    // The rest was for once only; the next night it chops as usual.
    PlayNight();
    EXPECT_EQ(tree.CurrentHealth(), 8);
}

TEST_F(NightWorkTest, AWorkerWhoseResourceIsGoneTakesUpOneThatIsLeft)
{
    // One chop of 2 uses up the tree, leaving the mineral as the only work.
    Plant("Tree", 2);
    Plant("Mineral", 10, {-5, 0});
    const Ref<Worker> old = Place("Lumberjack", {2, 1}, {BossTraitId::BirthBossTrait, BossTraitId::CampArmor});
    old->TakeDamage(21);
    PlayNight();
    Wait(1);

    // The change of profession replaces the object, so the old reference turns false. The new
    // miner keeps the 30 - 21 = 9 HP, the place and one of the two traits.
    EXPECT_FALSE(old);
    ASSERT_EQ(Living().size(), 1u);
    Worker& miner = *Living().front();
    EXPECT_EQ(miner.Profession(), HumanProfession::Miner);
    EXPECT_EQ(miner.HP(), 9);
    EXPECT_EQ(miner.Owner().Position(), Vec2(2, 1));
    EXPECT_EQ(TraitContainer::Of(miner).Traits().size(), 1u);
    EXPECT_EQ(ResourceManager::Instance()->Timber(), 2);
}

} // namespace
} // namespace tapgrove

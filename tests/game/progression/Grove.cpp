/*
 * Builds a small run from JSON and gives tests short commands to equip, hurt, start waves and pass
 * a night. The constructor and Replant both go through Plant, which spawns the objects and then
 * fills the references that the other methods use. Most helpers check their own success with
 * EXPECT, so a step that is refused fails the calling test.
 */
#include "Grove.h"

#include "engine/scene/Scene.h"
#include "game/units/traits/TraitContainer.h"
#include "game/units/traits/TraitManager.h"

namespace tapgrove {
namespace {

/// The nodes have no tags, so no worker finds them.
constexpr std::string_view Objects = R"([
    {"include": "gameplay/Progression"},
    {"name": "Clicks", "components": {"ClickManager": {"initialClicks": 5, "nightRestoreAmount": 2}}},
    {"name": "Wallet", "components": {"ShopManager": {"killReward": 0}}},
    {"name": "Run", "components": {
        "HumanManager": {"rounds": [{"waveSizes": [1, 1], "traitCountWeights": [1, 0], "bossWave": {
            "enabled": true, "slots": [{"traitMode": "None"}]}}]},
        "WaveManager": {"humanTemplates": ["units/Lumberjack"]},
        "TraitManager": {}}},
    {"name": "Tree", "components": {"ResourceTree": {"maxHealth": 100}}},
    {"name": "Mineral", "components": {"Mineral": {"maxHealth": 100}}},
    {"name": "Bush", "components": {"BerryBush": {"maxBerries": 100}}}
])";

} // namespace

// The spawn comes first, because the lookups find what it has created. All references are assigned
// again, so after Replant they belong to the new engine.
void Grove::Plant()
{
    Content::Spawn(Objects);
    skills = SkillManager::Instance();
    potions = PotionManager::Instance();
    enhancements = EnhancementManager::Instance();
    clicks = ClickManager::Instance();
    wallet = ShopManager::Instance();
    run = HumanManager::Instance();
    tree = Scene::FindObject("Tree")->Get<ResourceNode>();
    mineral = Scene::FindObject("Mineral")->Get<ResourceNode>();
    bush = Scene::FindObject("Bush")->Get<ResourceNode>();

    skills->OverrideBaseClickDamage(100, 100);
    human = AddHuman();
    Frames(3);
}

// A human that a test got from AddHuman earlier must not be used after this.
void Grove::Replant()
{
    Restart();
    Plant();
}

void Grove::Give(SkillId id, int copies)
{
    // Applying and registering go together for each copy; Sell undoes both in the same way.
    for (int i = 0; i < copies; ++i) {
        EXPECT_TRUE(skills->TryApplySkillFree({.id = id}));
        skills->RegisterInventorySkill(id);
    }
}

void Grove::Sell(SkillId id)
{
    // Sells all copies: the loop ends when there is none left to remove, and does nothing for a
    // skill that is not owned.
    while (skills->TryRemoveSkill({.id = id}, false))
        skills->UnregisterInventorySkill(id);
}

void Grove::Enhance(EnhancementId id)
{
    // An enhancement can be bought once, so a second call with the same id fails the test.
    EXPECT_TRUE(enhancements->TryPurchaseEnhancement({.id = id}));
}

void Grove::Drink(PotionId id)
{
    EXPECT_TRUE(potions->TryPurchasePotion({.id = id}));
    EXPECT_TRUE(potions->TryConsumePotion(id));
}

HumanBase& Grove::AddHuman(int armor, std::string_view profession)
{
    // Doubled braces stand for single ones in the JSON; the three plain pairs take the profession,
    // the HP and the armor.
    const std::string json = fmt::format(R"({{"name": "Human", "components": {{"{}": {{"maxHP": {}, "armor": {}}}}}}})",
                                         profession, ToughHP, armor);
    HumanBase& added = *Content::Spawn(json).Get<HumanBase>();
    // Must come before the registration below, so that the human joins the run without a trait.
    added.SuppressNextTraitAssignment();
    added.SetCampPosition({1, 0});
    TraitContainer::Of(added);
    run->RegisterHuman(&added);
    return added;
}

void Grove::AddHumansWithTraits(int count)
{
    for (int i = 0; i < count; ++i)
        TraitManager::Instance()->AssignTraitsById(&AddHuman(), {BossTraitId::CampHeal}, true);
}

int Grove::CountHumans(const std::function<bool(const HumanBase&)>& wanted) const
{
    int count = 0;
    run->ForEachLivingHuman([&](const HumanBase& each) { count += wanted(each) ? 1 : 0; });
    return count;
}

int Grove::CountHumansWithTraits() const
{
    return CountHumans([](const HumanBase& each) { return TraitContainer::Of(each).HasTrait(); });
}

void Grove::Kill()
{
    // The victim is a new human, so `human` stays alive for later clicks.
    AddHuman().TakeLethalDamage();
}

int Grove::Click() const
{
    // Measured as a difference, so armor and bonuses are included, but not damage to others.
    const int before = human->HP();
    skills->ExecuteClickSkill(human, {0, 0});
    return before - human->HP();
}

void Grove::SpendClicks() const
{
    while (clicks->TryConsumeOne()) {
    }
}

void Grove::StartWave()
{
    EXPECT_TRUE(run->TryQueueWaveSpawn(true));
    EXPECT_TRUE(WaitUntil([this] { return !run->IsWaveSpawnFlowRunning() && !run->IsWaveSpawning(); }));
    Frames(3);
}

void Grove::StartBossWave()
{
    // The run has two ordinary waves, so the third is the boss wave. This holds only if none was
    // started before. Earlier humans are not cleared in between.
    for (int wave = 0; wave < 3; ++wave)
        StartWave();
}

void Grove::ClearWave()
{
    // This includes `human`, which is registered like the others.
    run->ForEachLivingHuman([](HumanBase& each) { each.TakeLethalDamage(); });
    Frames(2);
}

int Grove::PlayNight()
{
    const auto sleepers = [this] { return CountHumans(&HumanBase::IsForcedToRest); };
    run->TriggerEndActions();
    // Counted before the wait, which ends when nobody sleeps any more.
    const int sent = sleepers();
    EXPECT_TRUE(WaitUntil([&] { return !run->IsInteractionLocked() && sleepers() == 0; }));
    return sent;
}

void Grove::HurtLand(int health) const
{
    // Sets the health instead of subtracting: HurtLand(40) makes LandHealth 120.
    for (ResourceNode* node : {tree, mineral, bush})
        node->ApplySaveState(health, node->MaxHealth());
}

int Grove::LandHealth() const
{
    return tree->CurrentHealth() + mineral->CurrentHealth() + bush->CurrentHealth();
}

double NumberOnCard(const std::string& text)
{
    // "+25%" gives 25 and "x1.5" gives 1.5. A sign before the digits is lost, and a text without
    // digits makes substr throw.
    return std::stod(text.substr(text.find_first_of("0123456789")));
}

} // namespace tapgrove

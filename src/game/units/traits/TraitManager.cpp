/*
 * Keeps one shared object per trait and gives humans a selection of them. InitializeTraits builds
 * the objects from the tunable numbers and files each in bossTraits, in traitLookup and, when its
 * flag is on, in the normal pool. Random assignment runs through AssignFromPool: find the
 * container, drop what the human can't wear, settle a count within maxTraitsPerHuman, keep that
 * many and pass them to the container. Assignment by id or type name skips both the draw and that
 * limit. The length of traitCountWeights follows from maxTraitsPerHuman, so the places that set
 * the limit refit the list afterwards.
 */
#include "game/units/traits/TraitManager.h"

#include "engine/content/Fields.h"
#include "game/match/waves/RoundSettings.h"
#include "game/progression/catalogue/Draws.h"
#include "game/units/humans/HumanBase.h"
#include "game/units/traits/TraitContainer.h"
#include "game/units/traits/Traits.h"

#include <algorithm>

namespace tapgrove {
namespace {

/// Null when there is no human, or it is to keep the traits it has.
TraitContainer* ContainerToFill(const HumanBase* human, bool forceReassign)
{
    TraitContainer* container = human ? &TraitContainer::Of(*human) : nullptr;
    return container && (forceReassign || !container->HasTrait()) ? container : nullptr;
}

TraitList WearableBy(const HumanBase& human, TraitList traits)
{
    // The null test has to come first: AssignTraitsById passes on whatever TryGetTraitTemplate
    // returned, which is null for an id out of range. `traits` is a copy, so filtering a pool
    // leaves the manager's own list whole.
    std::erase_if(traits, [&](const SharedTrait& trait) { return !trait || !trait->CanApplyTo(human); });
    return traits;
}

} // namespace

void TraitManager::Describe(Fields<TraitManager>& fields)
{
    using Self = TraitManager;
    fields.Add("fertilityBonus", &Self::fertilityBonus);
    fields.Add("lumberjackChopBonus", &Self::lumberjackChopBonus);
    fields.Add("minerArmorMultiplier", &Self::minerArmorMultiplier);
    fields.Add("campHealPercent", &Self::campHealPercent);
    fields.Add("campArmorPercent", &Self::campArmorPercent);
    fields.Add("clickShockDamage", &Self::clickShockDamage);
    fields.Add("resourceAnnihilatorStatRatio", &Self::resourceAnnihilatorStatRatio);
    fields.Add("berryFortitudeMultiplier", &Self::berryFortitudeMultiplier);
    fields.Add("lumberjackVengeanceBonus", &Self::lumberjackVengeanceBonus);
    fields.Add("allRounderBonusDamage", &Self::allRounderBonusDamage);
    fields.Add("maxTraitsPerHuman", &Self::maxTraitsPerHuman);
    fields.Add("traitCountWeights", &Self::traitCountWeights);

    fields.Add("enableFertilityTrait", &Self::enableFertilityTrait);
    fields.Add("enableLumberjackTrait", &Self::enableLumberjackTrait);
    fields.Add("enableMinerTrait", &Self::enableMinerTrait);
    fields.Add("enableCampHealTrait", &Self::enableCampHealTrait);
    fields.Add("enableCampArmorTrait", &Self::enableCampArmorTrait);
    fields.Add("enableLowResourceTrait", &Self::enableLowResourceTrait);
    fields.Add("enableClickShockTrait", &Self::enableClickShockTrait);
    fields.Add("enableResourceAnnihilatorTrait", &Self::enableResourceAnnihilatorTrait);
    fields.Add("enableSkillSabotageTrait", &Self::enableSkillSabotageTrait);
    fields.Add("enableLumberjackVengeanceTrait", &Self::enableLumberjackVengeanceTrait);
    fields.Add("enableBerryFortitudeTrait", &Self::enableBerryFortitudeTrait);
    fields.Add("enableGuaranteedBirthTrait", &Self::enableGuaranteedBirthTrait);
    fields.Add("enableAllRounderTrait", &Self::enableAllRounderTrait);
}

void TraitManager::Validate()
{
    for (float* share : {&fertilityBonus, &campHealPercent, &campArmorPercent, &resourceAnnihilatorStatRatio})
        *share = Clamp01(*share);
    // Below 1 a multiplier would shrink the armor or HP that its trait is there to raise.
    for (float* multiplier : {&minerArmorMultiplier, &berryFortitudeMultiplier})
        *multiplier = std::max(1.0f, *multiplier);
    for (int* amount : {&lumberjackChopBonus, &clickShockDamage, &allRounderBonusDamage, &maxTraitsPerHuman})
        *amount = std::max(0, *amount);
    lumberjackVengeanceBonus = std::max(1, lumberjackVengeanceBonus);
    // Has to follow the clamp of maxTraitsPerHuman, which sets the length of the list.
    EnsureTraitWeightList();

    // The trait objects take their numbers when they are made, so the clamped values reach them
    // only through a rebuild.
    InitializeTraits();
    if (traits.empty())
        enableFertilityTrait = true;
}

void TraitManager::OnCreate()
{
    if (ClaimInstance())
        InitializeTraits();
}

void TraitManager::InitializeTraits()
{
    using enum BossTraitId;
    using std::make_shared;
    // This can run more than once, from Validate and OnCreate, and without clearing each trait
    // would be listed twice. traitLookup needs no clearing, since each registration overwrites its
    // slot. A human that was given a trait earlier still shares the old object, with the old
    // numbers.
    traits.clear();
    bossTraits.clear();
    RegisterTrait(FertilityBoost, make_shared<FertilityBoostTrait>(fertilityBonus), enableFertilityTrait);
    RegisterTrait(LumberjackChopBoost, make_shared<LumberjackChopBoostTrait>(lumberjackChopBonus),
                  enableLumberjackTrait);
    RegisterTrait(MinerArmor, make_shared<MinerArmorTrait>(minerArmorMultiplier), enableMinerTrait);
    RegisterTrait(CampHeal, make_shared<CampHealTrait>(campHealPercent), enableCampHealTrait);
    RegisterTrait(CampArmor, make_shared<CampArmorTrait>(campArmorPercent), enableCampArmorTrait);
    RegisterTrait(LowResourceFocus, make_shared<LowResourceFocusTrait>(), enableLowResourceTrait);
    RegisterTrait(ClickShock, make_shared<ClickShockTrait>(clickShockDamage), enableClickShockTrait);
    RegisterTrait(ResourceAnnihilator, make_shared<ResourceAnnihilatorTrait>(resourceAnnihilatorStatRatio),
                  enableResourceAnnihilatorTrait);
    RegisterTrait(SkillSabotage, make_shared<SkillSabotageTrait>(), enableSkillSabotageTrait);
    RegisterTrait(LumberjackVengeance, make_shared<LumberjackVengeanceTrait>(lumberjackVengeanceBonus),
                  enableLumberjackVengeanceTrait);
    RegisterTrait(BerryFortitude, make_shared<BerryFortitudeTrait>(berryFortitudeMultiplier),
                  enableBerryFortitudeTrait);
    RegisterTrait(BirthBossTrait, make_shared<GuaranteedBirthTrait>(), enableGuaranteedBirthTrait);
    RegisterTrait(AllRounder, make_shared<AllRounderTrait>(allRounderBonusDamage), enableAllRounderTrait);
}

void TraitManager::RegisterTrait(BossTraitId id, SharedTrait trait, bool enableForNormalPool)
{
    // All three places share one object. A trait that is off for the normal pool can still be
    // drawn for a boss assignment or found by id or name.
    bossTraits.push_back(trait);
    if (enableForNormalPool)
        traits.push_back(trait);
    // The move must stay last, as it empties `trait`.
    traitLookup.at(static_cast<std::size_t>(id)) = std::move(trait);
}

void TraitManager::ApplyRoundSettings(const RoundSettings* settings)
{
    if (!settings)
        return;
    // The limit is set before the weights are refitted. Without settings, both keep their current
    // values.
    maxTraitsPerHuman = std::max(0, settings->maxTraitsPerHuman);
    traitCountWeights = settings->traitCountWeights;
    EnsureTraitWeightList();
}

void TraitManager::EnsureTraitWeightList()
{
    if (traitCountWeights.empty())
        traitCountWeights = {100};
    // A lone weight is read as that of one trait, not of none: {100} becomes {0, 100}. An empty
    // list ends up the same way.
    if (traitCountWeights.size() == 1)
        traitCountWeights.insert(traitCountWeights.begin(), 0);
    // Nobody can carry more traits than there are.
    traitCountWeights.resize(std::clamp<std::size_t>(maxTraitsPerHuman, 1, TraitCount) + 1);
}

int TraitManager::DrawTraitCount(int maxAllowed) const
{
    // Works on a copy, so a human with few wearable traits doesn't shorten the list for the next
    // one. Cutting it to maxAllowed + 1 entries removes the counts that are out of reach: {0, 50,
    // 50} with maxAllowed 1 becomes {0, 50}, which leaves one trait as the only count with any
    // weight. Negative weights count as 0.
    std::vector<float> weights = traitCountWeights;
    weights.resize(static_cast<std::size_t>(std::max(0, maxAllowed)) + 1);
    for (float& weight : weights)
        weight = std::max(0.0f, weight);
    return static_cast<int>(Random::Rules().WeightedIndex(weights));
}

void TraitManager::AssignRandomTraits(HumanBase* human, bool forceReassign)
{
    // Without a target count, AssignFromPool draws one by weight.
    AssignFromPool(human, traits, std::nullopt, forceReassign);
}

void TraitManager::AssignRandomTraits(HumanBase* human, int targetTraitCount, bool forceReassign)
{
    AssignFromPool(human, traits, targetTraitCount, forceReassign);
}

void TraitManager::AssignBossRandomTraits(HumanBase* human, bool forceReassign)
{
    // The boss pool ignores the enable flags, but the human's profession and the round's limit
    // still apply.
    AssignFromPool(human, bossTraits, std::nullopt, forceReassign);
}

void TraitManager::AssignBossRandomTraits(HumanBase* human, int targetTraitCount, bool forceReassign)
{
    AssignFromPool(human, bossTraits, targetTraitCount, forceReassign);
}

void TraitManager::AssignFromPool(HumanBase* human, const TraitList& pool, std::optional<int> targetCount,
                                  bool forceReassign)
{
    TraitContainer* container = ContainerToFill(human, forceReassign);
    if (!container)
        return;
    // Filtering comes before counting, so that the count refers to traits the human can really
    // get. With a limit of 3 and two wearable traits, maxAllowed is 2, and a target of 5 is cut to
    // 2 as well.
    TraitList picks = WearableBy(*human, pool);
    const int maxAllowed = std::min(maxTraitsPerHuman, static_cast<int>(picks.size()));
    KeepRandom(picks, targetCount ? std::min(*targetCount, maxAllowed) : DrawTraitCount(maxAllowed));
    container->AssignTraits(std::move(picks));
}

void TraitManager::AssignTraitsById(HumanBase* human, const std::vector<BossTraitId>& ids, bool forceReassign)
{
    TraitContainer* container = ContainerToFill(human, forceReassign);
    if (!container)
        return;
    TraitList listed;
    // The ids are taken as listed: a repeated id is added again, and an unknown one adds a null
    // that WearableBy removes.
    for (const BossTraitId id : ids)
        listed.push_back(TryGetTraitTemplate(id));
    container->AssignTraits(WearableBy(*human, std::move(listed)));
}

void TraitManager::AssignTraitsByTypeNames(HumanBase* human, const std::vector<std::string>& names, bool forceReassign)
{
    if (TraitContainer* container = ContainerToFill(human, forceReassign))
        container->AssignTraits(FindByTypeNames(names));
}

SharedTrait TraitManager::TryGetTraitTemplate(BossTraitId id) const
{
    // A negative id would turn into a huge index here, so the one comparison below covers both
    // ends. Before the first InitializeTraits, valid ids give null too.
    const auto index = static_cast<std::size_t>(id);
    return index < TraitCount ? traitLookup[index] : nullptr;
}

TraitList TraitManager::FindByTypeNames(const std::vector<std::string>& names) const
{
    TraitList found;
    for (const std::string& name : names) {
        // Searches bossTraits rather than the normal pool, so a name is still found after its
        // trait has been disabled there. The result follows the order of `names`, and a name given
        // twice yields its trait twice.
        std::copy_if(bossTraits.begin(), bossTraits.end(), std::back_inserter(found),
                     [&](const SharedTrait& trait) { return trait->ClassName() == name; });
    }
    return found;
}

} // namespace tapgrove

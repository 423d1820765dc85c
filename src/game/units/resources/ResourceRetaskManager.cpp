/*
 * Keeps a count of nodes per category and moves workers to another profession once theirs has run
 * out. Nodes report their creation and destruction here, and the removal that brings every count
 * to 0 raises the event. When a human has finished resting, its count decides whether it stays or
 * is replaced by an instance of another template. The replacement takes over place, camp, health
 * and armor, while its traits are drawn anew.
 */
#include "game/units/resources/ResourceRetaskManager.h"

#include "engine/core/Random.h"
#include "engine/scene/Scene.h"
#include "game/match/run/HumanManager.h"
#include "game/match/waves/WaveManager.h"
#include "game/units/humans/HumanBase.h"
#include "game/units/traits/TraitContainer.h"
#include "game/units/traits/TraitManager.h"

#include <algorithm>

namespace tapgrove {

void ResourceRetaskManager::EnsureExists()
{
    if (Instance())
        return;
    SceneObject& object = SceneObject::Create("Resource Retask Manager");
    object.KeepAcrossScenes();
    object.Add<ResourceRetaskManager>();
}

void ResourceRetaskManager::NotifyResourceAdded(ResourceCategory category)
{
    // The first node of a category creates its entry at 0 before the increment.
    ++resourceCounts[category];
}

void ResourceRetaskManager::NotifyResourceRemoved(ResourceCategory category)
{
    int& count = resourceCounts[category];
    count = std::max(0, count - 1);
    // Leaving a scene destroys its nodes too, and their removals would otherwise look like a camp
    // that has used everything up.
    if (AreAllResourcesDepleted() && !Scene::IsUnloading())
        AllResourcesDepleted.Raise();
}

bool ResourceRetaskManager::AreAllResourcesDepleted() const
{
    // `all_of` is true for an empty map, so without the first test a scene with no nodes yet would
    // count as depleted.
    return !resourceCounts.empty() &&
           std::all_of(resourceCounts.begin(), resourceCounts.end(), [](const auto& each) { return each.second == 0; });
}

std::optional<int> ResourceRetaskManager::NodesLeftFor(HumanProfession profession) const
{
    for (const auto& [category, count] : resourceCounts) {
        if (ProfessionFor(category) == profession)
            return count;
    }
    return std::nullopt;
}

bool ResourceRetaskManager::IsProfessionAvailable(HumanProfession profession) const
{
    // A resource that was never counted is read as 0 and makes its profession unavailable.
    return !TryGetResourceCategory(profession) || NodesLeftFor(profession).value_or(0) > 0;
}

HumanBase* ResourceRetaskManager::OnHumanFinishedRest(HumanBase* human)
{
    // An empty result does not equal 0, so a human whose resource was never counted, or who works
    // none, stays as it is.
    return human && NodesLeftFor(human->Profession()) == 0 ? TryConvertHuman(*human) : nullptr;
}

HumanBase* ResourceRetaskManager::TryConvertHuman(HumanBase& human)
{
    const HumanBase* source = PickReplacementTemplate(human.Profession());
    if (!source)
        return nullptr;

    HumanBase& replacement =
        Instantiate(*source, {.position = human.Owner().Position(), .rotation = human.Owner().Rotation()});
    replacement.SuppressNextTraitAssignment();
    replacement.EnableSpawnAudioForNextStart();
    replacement.SetCampPosition(human.GetCampWorldPosition());
    replacement.SetReproductionChance(human.GetReproductionChance());
    replacement.SetCurrentHP(human.HP());
    // The lower armor wins: 2 left against a template's 5 gives 2, and 5 against 2 also gives 2.
    replacement.SetArmorValue(std::min(human.GetArmorValue(), replacement.GetArmorValue()));

    const auto run = HumanManager::Instance();
    // The replacement joins before the old human leaves, so the run is not short of a human in
    // between.
    if (run)
        run->RegisterHuman(&replacement);
    // Read while the old human still exists. The number of traits carries over, not the traits
    // themselves.
    const auto traitCount = static_cast<int>(TraitContainer::Of(human).Traits().size());
    if (const auto traits = TraitManager::Instance(); traits && traitCount > 0)
        traits->AssignRandomTraits(&replacement, traitCount, true);

    if (run)
        run->UnregisterHuman(&human);
    human.Owner().Destroy();
    return &replacement;
}

const HumanBase* ResourceRetaskManager::PickReplacementTemplate(HumanProfession oldProfession) const
{
    const auto* waves = Scene::Find<WaveManager>();
    if (!waves)
        return nullptr;

    std::vector<const HumanBase*> others;
    std::vector<const HumanBase*> withWork;
    for (const auto& candidate : waves->HumanTemplates()) {
        // The old profession is left out, so a conversion always changes it.
        if (!candidate || candidate->Profession() == oldProfession)
            continue;
        others.push_back(candidate);
        if (IsProfessionAvailable(candidate->Profession()))
            withWork.push_back(candidate);
    }
    // Professions with work left are preferred, but when there are none any other will do. With 3
    // bushes and no trees or minerals, a lumberjack can become a berry picker but not a miner.
    const auto& candidates = withWork.empty() ? others : withWork;
    return candidates.empty() ? nullptr : candidates[Random::Rules().Index(candidates.size())];
}

} // namespace tapgrove

#pragma once

#include "engine/core/Event.h"
#include "engine/scene/SceneSingleton.h"
#include "game/units/resources/ResourceCategory.h"

#include <map>

namespace tapgrove {

class HumanBase;

/// Counts the nodes of each category, gives workers whose resource is gone another profession, and tells when nothing
/// is left. It outlives scenes.
class ResourceRetaskManager : public SceneSingleton<ResourceRetaskManager> {
public:
    /// Raised by every removal that leaves no node, but not while a scene is being left.
    static inline Event<> AllResourcesDepleted;

    /// The load hook.
    static void EnsureExists();

    void NotifyResourceAdded(ResourceCategory category);
    void NotifyResourceRemoved(ResourceCategory category);
    /// False until a node has been counted.
    bool AreAllResourcesDepleted() const;
    /// It works no resource, or one that still has a node.
    bool IsProfessionAvailable(HumanProfession profession) const;

    /// Replaces a worker whose resource is gone and gives the replacement; null when the human stays.
    HumanBase* OnHumanFinishedRest(HumanBase* human);

private:
    /// Empty when the profession works nothing, or nothing that was ever counted.
    std::optional<int> NodesLeftFor(HumanProfession profession) const;
    HumanBase* TryConvertHuman(HumanBase& human);
    const HumanBase* PickReplacementTemplate(HumanProfession oldProfession) const;

    /// A category stays here once counted, also at 0.
    std::map<ResourceCategory, int> resourceCounts;
};

} // namespace tapgrove

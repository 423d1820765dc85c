#pragma once

#include "game/units/humans/HumanBase.h"
#include "game/units/resources/ResourceCategory.h"

namespace tapgrove {

class ResourceNode;
class ResourceWorkerLink;

/// A human with a profession: at night it walks to a node of its resource, strikes it once and carries the yield home.
class Worker : public HumanBase {
public:
    /// Each profession authors these under names of its own.
    struct Work {
        std::string nodeTag;
        int strikeAmount = 1;
        /// The standing spot's distance from the node, and the spread of that distance either way.
        float radius = 0.8f;
        float jitter = 0.2f;
        /// Both the passes of the search for a spot and the tries in each pass.
        int placementAttempts = 20;
        float clearRadius = 0.35f;
        float strikeDelay = 0.15f;
    };

    HumanProfession Profession() const override { return ProfessionFor(category); }
    ResourceCategory Category() const { return category; }

    int StrikeAmount() const { return work.strikeAmount; }
    void SetStrikeAmount(int value);
    /// Ignores what is below 0.
    void AddStrikeAmount(int amount);

    Routine PerformEndAction(std::shared_ptr<ReservedSpots> reservedPositions) override;
    void CopyStatsTo(HumanBase& target) const override;
    /// Where this human would stand to work the node tonight, clear of the blockers and of the spots already taken.
    virtual std::optional<Vec2> FindSpotNear(ResourceNode& node, const ReservedSpots& reserved) const;

protected:
    struct FieldNames {
        std::string_view tag, radius, jitter, placementAttempts, clearRadius, strikeAmount, strikeDelay;
    };

    Worker(ResourceCategory category, Work work) : work(std::move(work)), category(category) {}

    template <class Kind>
    static void DescribeAs(Fields<Kind>& fields, const FieldNames& names);

    std::string ResolveDamageInfo() const override;
    void OnArrivedAtCamp() override;

    virtual void PlayStrikeSound() const = 0;

    Work work;

private:
    struct Target {
        Ref<ResourceNode> node;
        Vec2 spot;
    };

    Routine WorkTheNight(std::shared_ptr<ReservedSpots> reserved);
    Routine Strike(Ref<ResourceNode> node);
    void EnsureResourceLink();
    std::vector<ResourceNode*> NodesInOrderOfChoice() const;
    std::optional<Target> TryResolveTarget(ReservedSpots& reserved) const;
    ReservedSpots::Ring RingRound(const ResourceNode& node) const;

    ResourceCategory category;
    Ref<ResourceWorkerLink> resourceLink;
    int carried = 0;
};

} // namespace tapgrove

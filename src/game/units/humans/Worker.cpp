/*
 * Runs a worker's night. PerformEndAction starts WorkTheNight on the human, which picks a node
 * with a free spot beside it, walks there, strikes and goes on to camp. The yield waits in carried
 * until OnArrivedAtCamp deposits it. Workers who are handed the same ReservedSpots keep out of
 * each other's way through it.
 */
#include "game/units/humans/Worker.h"

#include "engine/core/Format.h"
#include "engine/core/Strings.h"
#include "engine/scene/Scene.h"
#include "game/units/camp/ResourceManager.h"
#include "game/units/resources/ResourceNode.h"
#include "game/units/resources/ResourceWorkerLink.h"
#include "game/units/traits/TraitContainer.h"
#include "game/units/traits/Traits.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace tapgrove {

void Worker::SetStrikeAmount(int value)
{
    work.strikeAmount = std::max(0, value);
}

void Worker::AddStrikeAmount(int amount)
{
    // Negative amounts count as 0, and the sum stops at the limit of int instead of wrapping.
    work.strikeAmount = SaturatingAdd(work.strikeAmount, std::max(0, amount));
}

std::string Worker::ResolveDamageInfo() const
{
    return Format("\nDamage: {0}", work.strikeAmount);
}

void Worker::CopyStatsTo(HumanBase& target) const
{
    HumanBase::CopyStatsTo(target);
    // The tag and figures in work belong to one resource, so only a worker of the same category
    // takes them over.
    if (auto* colleague = target.As<Worker>(); colleague && colleague->category == category)
        colleague->work = work;
    target.Owner().GetOrAdd<ResourceWorkerLink>().SetCategory(category);
}

void Worker::EnsureResourceLink()
{
    if (!resourceLink)
        resourceLink = Owner().GetOrAdd<ResourceWorkerLink>();
    resourceLink->SetCategory(category);
}

// Without a shared set the worker gets an empty one of its own and minds nobody else's spots.
Routine Worker::PerformEndAction(std::shared_ptr<ReservedSpots> reservedPositions)
{
    // A sleeper of the last wave may still be on its way; it cannot make two trips at once.
    if (IsDead() || IsForcedToRest())
        co_return;
    // The work runs on the human, whose death stops it; whoever runs the night only waits.
    co_await StartRoutine(WorkTheNight(reservedPositions ? reservedPositions : std::make_shared<ReservedSpots>()));
}

Routine Worker::WorkTheNight(std::shared_ptr<ReservedSpots> reserved)
{
    EndActionDelayStarted.Raise();
    if (endActionDepartDelay > 0)
        co_await Seconds(endActionDepartDelay);
    MarkWhereItStands();
    EnsureResourceLink();

    if (const std::optional<Target> target = TryResolveTarget(*reserved)) {
        // Claimed before the walk first suspends, so that a worker who chooses during it already
        // sees the spot as taken.
        reserved->Add(target->spot);
        co_await MoveToPositionSmooth(target->spot, 1, target->node->Owner());
        co_await Strike(target->node);
    }
    // Reached without a target too: a worker who found no node goes straight to camp. The strike
    // may have ended in self-destruction, hence the test.
    if (!IsDead())
        co_await GoToCampSleepAndReturn(reserved);
}

Routine Worker::Strike(Ref<ResourceNode> node)
{
    // The node may vanish during the walk or the strike delay; the strike then yields 0.
    const auto take = [&](int amount) { return node ? node->Strike(amount, this) : 0; };

    if (TraitContainer::Of(*this).GetTrait<ResourceAnnihilatorTrait>()) {
        // This strike skips the delay, and its yield is not added to carried, since the worker
        // destroys itself right after.
        take(std::numeric_limits<int>::max());
        PlayStrikeSound();
        ResourceAnnihilatorTrait::TriggerSelfDestruct(*this);
        co_return;
    }

    if (work.strikeDelay > 0)
        co_await Seconds(work.strikeDelay);
    carried = SaturatingAdd(carried, take(work.strikeAmount));
    TraitContainer::Of(*this).NotifyResourceStruck();
    PlayStrikeSound();
}

void Worker::OnArrivedAtCamp()
{
    HumanBase::OnArrivedAtCamp();
    // Emptied as it is read, so that the same load cannot be deposited again on a later arrival.
    const int load = std::exchange(carried, 0);
    if (const auto stockpile = ResourceManager::Instance())
        stockpile->Deposit(category, load);
}

std::vector<ResourceNode*> Worker::NodesInOrderOfChoice() const
{
    std::vector<ResourceNode*> nodes;
    if (IsBlank(work.nodeTag))
        return nodes;
    // An undefined tag is logged and leaves the list empty, so the night goes on without a target.
    try {
        for (const SceneObject* object : Scene::FindWithTag(work.nodeTag)) {
            auto* node = object->Get<ResourceNode>();
            if (node && node->Category() == category && !node->IsDepleted())
                nodes.push_back(node);
        }
    } catch (const std::invalid_argument& error) {
        Log::Error("{}: tag '{}' is not defined. {}", Owner().Name(), work.nodeTag, error.what());
    }

    // Has to come before the sort, which would otherwise be undone. With the trait, healths of 5,
    // 2 and 3 end up as 2, 3 and 5.
    ShuffleList(nodes);
    if (TraitContainer::Of(*this).PreferLowestResource()) {
        // Equals stay shuffled.
        std::stable_sort(nodes.begin(), nodes.end(), [](const ResourceNode* a, const ResourceNode* b) {
            return a->CurrentHealth() < b->CurrentHealth();
        });
    }
    return nodes;
}

std::optional<Worker::Target> Worker::TryResolveTarget(ReservedSpots& reserved) const
{
    for (ResourceNode* node : NodesInOrderOfChoice()) {
        // Rings are equal only with the same centre and sizes, so a worker with other figures
        // still makes its own search.
        if (reserved.IsFull(RingRound(*node)))
            continue;
        // A virtual call, through which BerryPicker puts in its own search.
        if (const std::optional<Vec2> spot = FindSpotNear(*node, reserved))
            return Target{node, *spot};
        reserved.MarkFull(RingRound(*node));
    }
    return std::nullopt;
}

std::optional<Vec2> Worker::FindSpotNear(ResourceNode& node, const ReservedSpots& reserved) const
{
    // Passes times tries in each: the default of 20 allows 400 tries in all.
    return TryFindClearPosition(RingRound(node), reserved, work.placementAttempts * work.placementAttempts);
}

ReservedSpots::Ring Worker::RingRound(const ResourceNode& node) const
{
    return {node.Owner().Position(), work.radius, work.jitter, work.clearRadius};
}

} // namespace tapgrove

// The little in which `Lumberjack`, `Miner` and `BerryPicker` differ.

#include "engine/content/Fields.h"
#include "engine/core/Format.h"
#include "engine/physics/Collider.h"
#include "game/units/Sounds.h"
#include "game/units/humans/BerryPicker.h"
#include "game/units/humans/Lumberjack.h"
#include "game/units/humans/Miner.h"
#include "game/units/resources/ResourceNode.h"
#include "game/units/resources/ResourceWorkerLink.h"

namespace tapgrove {

// Describes the one shared Work struct under the field names of a given profession, so that the
// professions store alike but are authored in their own words.
template <class Kind>
void Worker::DescribeAs(Fields<Kind>& fields, const FieldNames& names)
{
    fields.template Include<HumanBase>();
    fields.Add("resourceLink", &Worker::resourceLink);

    Fields<Work> named;
    named.Add(names.tag, &Work::nodeTag);
    named.Add(names.radius, &Work::radius);
    named.Add(names.jitter, &Work::jitter);
    // The search makes the square of this many tries, so the upper end of 40 already means 1600.
    named.Add(names.placementAttempts, &Work::placementAttempts).Range(1, 40);
    named.Add(names.clearRadius, &Work::clearRadius);
    named.Add(names.strikeAmount, &Work::strikeAmount).Min(0);
    named.Add(names.strikeDelay, &Work::strikeDelay);
    // The named fields are relative to Work, so the lambda leads from the worker to its work
    // member. It casts to Kind first, as the untyped pointer stands for an object of that class.
    fields.Append(named, [](void* worker) -> void* { return &static_cast<Kind*>(worker)->work; });
}

void Lumberjack::Describe(Fields<Lumberjack>& fields)
{
    // The names are matched by position to FieldNames, all of one type: two in the wrong order
    // would still compile and would swap their fields.
    DescribeAs(fields, {"treeTag", "treeRadius", "treeJitter", "treePlacementAttempts", "treeClearRadius", "chopDamage",
                        "chopDelay"});
}

void Lumberjack::PlayStrikeSound() const
{
    PlayCue(AudioManager::AudioId::LumberjackChop);
}

void Miner::Describe(Fields<Miner>& fields)
{
    DescribeAs(fields, {"mineralTag", "mineralRadius", "mineralJitter", "mineralPlacementAttempts",
                        "mineralClearRadius", "miningDamage", "miningDelay"});
}

void Miner::PlayStrikeSound() const
{
    PlayCue(AudioManager::AudioId::MinerMine);
}

void BerryPicker::Describe(Fields<BerryPicker>& fields)
{
    DescribeAs(fields, {"berryBushTag", "bushRadius", "bushJitter", "bushPlacementAttempts", "bushClearRadius",
                        "harvestAmount", "harvestDelay"});
}

void BerryPicker::PlayStrikeSound() const
{
    PlayCue(AudioManager::AudioId::BerryPickerPick);
}

// Searches as Worker does, but with the bush's own colliders off, so that they cannot block the
// spots close to it.
std::optional<Vec2> BerryPicker::FindSpotNear(ResourceNode& bush, const ReservedSpots& reserved) const
{
    std::vector<Collider*> colliders = bush.Owner().GetAllInChildren<Collider>();
    // Keeps only the colliders that are on now, or the loop after the search would also switch on
    // those that were off before.
    std::erase_if(colliders, [](const Collider* collider) { return !collider->IsEnabled(); });
    for (Collider* collider : colliders)
        collider->SetEnabled(false);
    const std::optional<Vec2> spot = Worker::FindSpotNear(bush, reserved);
    for (Collider* collider : colliders)
        collider->SetEnabled(true);

    // The empty result makes TryResolveTarget mark the ring as full, so the crowd's later searches
    // of the same ring are skipped, and this warning with them.
    if (!spot) {
        const Vec2 place = bush.Owner().Position();
        Log::Warning("{}: Failed to place near bush '{}'. radius={}, jitter={}, clearRadius={}, attempts={}, "
                     "reservedCount={}, bushPos=({:.2f}, {:.2f}), mask={}.",
                     Owner().Name(), bush.Owner().Name(), work.radius, work.jitter, work.clearRadius,
                     work.placementAttempts, reserved.Count(), place.x, place.y,
                     static_cast<std::int32_t>(endActionBlockerMask.bits));
    }
    return spot;
}

} // namespace tapgrove

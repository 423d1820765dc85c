/*
 * Remembers at creation how the shadow stands to its root, and restores that place and its first
 * world rotation whenever Follow runs.
 */
#include "game/units/humans/HumanShadowFollower.h"

#include "engine/content/Fields.h"

namespace tapgrove {

void HumanShadowFollower::Describe(Fields<HumanShadowFollower>& fields)
{
    fields.Add("followRoot", &HumanShadowFollower::followRoot);
    fields.Add("positionOffset", &HumanShadowFollower::positionOffset);
}

void HumanShadowFollower::OnCreate()
{
    if (!followRoot)
        followRoot = Owner().Parent();
    if (!followRoot)
        return;
    followParentSpace = followRoot == Owner().Parent();
    // Under a parent the offset turns and scales with it through ToWorld; from another root it is
    // added unturned.
    offset = followParentSpace ? Owner().LocalPosition() : Owner().Position() - followRoot->Position();
    rotation = Owner().Rotation();
}

void HumanShadowFollower::Follow()
{
    if (!followRoot)
        return;
    Owner().SetPosition((followParentSpace ? followRoot->ToWorld(offset) : followRoot->Position() + offset) +
                        positionOffset);
    Owner().SetRotation(rotation);
}

} // namespace tapgrove

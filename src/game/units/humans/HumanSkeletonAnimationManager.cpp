/*
 * Drives the SkeletonRenderer on the same object from idle to hit to angry, and does nothing where
 * there is none.
 */
#include "game/units/humans/HumanSkeletonAnimationManager.h"

#include "engine/animation/SkeletonRenderer.h"
#include "engine/content/Fields.h"

namespace tapgrove {

void HumanSkeletonAnimationManager::Describe(Fields<HumanSkeletonAnimationManager>& fields)
{
    using Self = HumanSkeletonAnimationManager;
    fields.Add("happyIdleAnimation", &Self::happyIdleAnimation);
    fields.Add("angryIdleAnimation", &Self::angryIdleAnimation);
    fields.Add("hitReactAnimation", &Self::hitReactAnimation);
}

void HumanSkeletonAnimationManager::OnStart()
{
    auto* skeleton = Owner().Get<SkeletonRenderer>();
    // An animation that is already set, perhaps by an earlier hit, is left alone.
    if (skeleton && skeleton->CurrentAnimation().empty() && !happyIdleAnimation.empty())
        skeleton->SetAnimation(happyIdleAnimation, true);
}

void HumanSkeletonAnimationManager::PlayHitReaction()
{
    auto* skeleton = Owner().Get<SkeletonRenderer>();
    if (!skeleton)
        return;
    // Without a hit animation the angry loop starts at once; otherwise it is queued behind the
    // single run of the hit.
    if (hitReactAnimation.empty()) {
        skeleton->SetAnimation(angryIdleAnimation, true);
    } else {
        skeleton->SetAnimation(hitReactAnimation, false);
        skeleton->QueueAnimation(angryIdleAnimation, true);
    }
}

} // namespace tapgrove

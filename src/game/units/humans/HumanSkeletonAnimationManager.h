#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace tapgrove {

/// The moods of the skeleton beside it: happy until the first hit, and angry ever after.
class HumanSkeletonAnimationManager : public Component {
public:
    static void Describe(Fields<HumanSkeletonAnimationManager>& fields);

    void OnStart() override;
    void PlayHitReaction();

private:
    std::string happyIdleAnimation = "lumberjackHappyIdle";
    std::string angryIdleAnimation = "lumberjackAngryIdle";
    std::string hitReactAnimation = "lumberjackHit";
};

} // namespace tapgrove

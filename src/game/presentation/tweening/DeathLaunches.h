#pragma once

#include "game/presentation/tweening/TweenSettings.h"

#include <vector>

namespace tapgrove {

class HumanBase;

/// The killed humans that are flying off the screen.
class DeathLaunches {
public:
    bool Contains(const HumanBase& human) const;
    /// Turns the human into a rigid body and flings it. `settings` must be sanitized.
    void Launch(HumanBase& human, float hitSideSign, const HumanDeathPhysicsSettings& settings);
    /// Destroys those that have left the screen or outlived their time.
    void Cull();

private:
    struct HumanDeathPhysicsInstance {
        Ref<HumanBase> human;
        HumanDeathPhysicsSettings settings;
        double startTime;
    };

    static bool IsOver(const HumanDeathPhysicsInstance& launch);

    std::vector<HumanDeathPhysicsInstance> activeHumanDeathPhysics;
};

} // namespace tapgrove

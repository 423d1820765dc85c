#pragma once

#include "engine/content/Assets.h"
#include "engine/scene/Component.h"

namespace tapgrove {

class WeaponManager;

/// Brings the weapon manager into a scene unless an earlier scene has, so that a scene can be started on its own, or
/// entered again, without making a second one.
class WeaponManagerSpawner : public Component {
public:
    static constexpr int ExecutionOrder = -400;
    static void Describe(Fields<WeaponManagerSpawner>& fields);

    void OnCreate() override;

private:
    Template<WeaponManager> managerTemplate;
};

} // namespace tapgrove

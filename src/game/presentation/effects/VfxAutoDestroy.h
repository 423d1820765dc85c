#pragma once

#include "engine/scene/Component.h"

#include <optional>

namespace tapgrove {

/// Destroys an effect once its longest particle or animation has finished. An effect that only loops stays.
class VfxAutoDestroy : public Component {
public:
    static void Describe(Fields<VfxAutoDestroy>& fields);

    /// Starts the target's time anew, with at least `extraLifetime` seconds to spare.
    static void Attach(SceneObject* target, float extraLifetime = 0);

    void OnCreate() override { ResetAndSchedule(); }
    void OnEnable() override;
    void OnUpdate() override;

    void ResetAndSchedule();

private:
    float extraLifetime = 0;

    /// In game time.
    std::optional<double> destructionTime;
};

} // namespace tapgrove

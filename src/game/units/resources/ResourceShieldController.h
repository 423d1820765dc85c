#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace tapgrove {

/// Saves a node from one lethal hit, and then from every hit until the next turn starts.
class ResourceShieldController : public Component {
public:
    static void Describe(Fields<ResourceShieldController>& fields);

    bool HasShield() const { return shieldActive; }
    bool IsInvulnerable() const { return invulnerable; }

    void ApplyShield();
    /// True when the hit is to take nothing.
    bool TryAbsorbLethalHit(int damage, int currentHealth);
    void ResetForNewDay() { invulnerable = false; }
    void ClearAllShields();

private:
    void SetShieldActive(bool value);

    /// The indicator is a child of it, and so follows it.
    Ref<SceneObject> shieldPivot;
    /// Tinted orange; without one the indicator is a plain disc.
    Sprite indicatorSprite;

    Ref<SceneObject> indicator;
    bool shieldActive = false;
    bool invulnerable = false;
};

} // namespace tapgrove

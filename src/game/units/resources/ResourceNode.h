#pragma once

#include "engine/content/Assets.h"
#include "engine/core/Math.h"
#include "game/presentation/IHoverInfoProvider.h"
#include "game/units/resources/IResourceHealthBonusListener.h"

#include <vector>

namespace tapgrove {

class Collider;
class HumanBase;
class ResourceShieldController;

/// A tree, a mineral or a bush: health that the workers take and carry home. At 0 it is destroyed.
class ResourceNode : public IResourceHealthBonusListener, public IHoverInfoProvider {
public:
    struct Health {
        int current = 0;
        int max = 0;
    };

    static void Describe(Fields<ResourceNode>& fields);

    /// The nodes of a category in the scene that still have health, in creation order.
    static std::vector<ResourceNode*> FindLive(ResourceCategory category);

    void OnCreate() override;
    void OnDestroy() override;

    int CurrentHealth() const { return currentHealth; }
    int MaxHealth() const { return maxHealth; }
    bool IsDepleted() const { return currentHealth <= 0; }
    ResourceShieldController& Shield() const;
    std::string GetHoverInfo() const override;

    /// Gives the health that was taken: 0 when the node is empty or shielded, or the strike misses.
    int Strike(int damage, HumanBase* striker = nullptr);
    /// With what is suspended counted in, since a save keeps no suspension.
    Health CaptureSaveState() const;
    /// `max` includes the skill engine's health bonus.
    void ApplySaveState(int current, int max);

    bool CanReceiveResourceHealing() const override { return currentHealth > 0 && currentHealth < maxHealth; }
    float ResourceHealthFraction() const override;
    ResourceCategory Category() const override { return category; }
    void ApplyResourceHealthBonus(int bonus) override;
    void SuspendResourceHealthBonus(int amount) override;
    int HealResource(int amount) override;
    void IncreaseCapacity(int amount) override;

protected:
    ResourceNode(ResourceCategory category, int capacity) : maxHealth(capacity), category(category) {}

    /// What the tooltip calls its health.
    virtual std::string_view HealthLabel() const { return "Health"; }
    virtual bool Dodges() const { return false; }
    /// After it lost health.
    virtual void OnStruck(HumanBase* /*striker*/) {}

    int maxHealth;
    /// The next hit effect stays unparented and takes the pivot's scale.
    bool forceDetachNextHitVfx = false;

private:
    SceneObject& HitPivot() const;
    void PlayHitVfx();

    Template<SceneObject> hitVfxTemplate;
    Ref<SceneObject> hitVfxPivot;
    Vec2 hitVfxOffset{0};
    bool parentHitVfxToPivot = false;
    Ref<Collider> clickCollider;

    ResourceCategory category;
    int currentHealth = 0;
    /// The maximum without the skill bonus.
    int baseMaxHealth = 1;
    int appliedResourceBonus = 0;
    /// What the suspended part of the bonus took with it.
    Health suspended;
};

} // namespace tapgrove

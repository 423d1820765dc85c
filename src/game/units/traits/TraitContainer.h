#pragma once

#include "engine/scene/Component.h"
#include "game/units/traits/HumanTrait.h"

namespace tapgrove {

/// A human's traits, and the stats it would have without them. Every assignment starts again from those.
class TraitContainer : public Component {
public:
    /// The base and the result of a stat's last rescale; a target of 0 means none since the last reset.
    struct Rescale {
        int base = 0;
        int target = 0;
    };

    /// The human's container, added when it has none.
    static TraitContainer& Of(const HumanBase& human);

    void OnCreate() override;

    bool HasTrait() const { return !activeTraits.empty(); }
    const TraitList& Traits() const { return activeTraits; }
    const HumanTrait* CurrentTrait() const { return HasTrait() ? activeTraits.front().get() : nullptr; }
    /// The traits' class names, as they are saved.
    std::vector<std::string> TraitTypeNames() const;
    /// A line for each trait.
    std::string TraitDescription() const;

    template <class T>
    const T* GetTrait() const
    {
        for (const SharedTrait& trait : activeTraits) {
            if (const auto* found = dynamic_cast<const T*>(trait.get()))
                return found;
        }
        return nullptr;
    }

    void AssignTrait(const SharedTrait& trait);
    void AssignTraits(TraitList traits);
    /// Back to the base: full armor, and the same fraction of max HP.
    void ResetTraitEffects();
    /// The same, but armor that was lost stays lost.
    void RemoveAllTraits();
    /// Assigns the traits over the base from which they make this max HP and armor.
    void AssignTraitsYielding(TraitList traits, int maxHP, int armor);

    void NotifyArrivedAtCamp() { Relay(&HumanTrait::OnOwnerArrivedAtCamp); }
    void NotifyResourceStruck() { Relay(&HumanTrait::OnResourceStruck); }
    void NotifyManualClick() { Relay(&HumanTrait::OnManualClick); }
    void NotifyDamageTaken(int hpDamage);

    int BaseMaxHP() const { return base.maxHP; }
    int BaseArmor() const { return base.armor; }
    float BaseReproductionChance() const { return base.reproductionChance; }
    /// A worker's chop damage, mining damage or harvest amount.
    int BaseStrikeAmount() const { return base.strikeAmount; }

    /// Takes the human's stats as they now stand for its base.
    void CacheBaseValues();
    /// Change the human's own stat first: a rescaling trait then multiplies the change.
    void AdjustBaseMaxHP(int delta);
    void AdjustBaseArmor(int delta);
    void AdjustBaseReproduction(float delta);
    void SyncBaselineFrom(const TraitContainer& source);

    bool PreferLowestResource() const { return preferLowestResource; }
    void SetPreferLowestResource(bool value) { preferLowestResource = value; }

    Rescale runtimeHP;
    Rescale runtimeArmor;

private:
    struct BaseStats {
        int maxHP = 0;
        int armor = 0;
        float reproductionChance = 0;
        int strikeAmount = 0;
    };

    void Relay(void (HumanTrait::*hook)(HumanBase&, TraitContainer&) const);

    Ref<HumanBase> human;
    TraitList activeTraits;
    BaseStats base;
    bool preferLowestResource = false;
};

} // namespace tapgrove

#pragma once

// The thirteen traits. `TraitManager` makes one of each.

#include "game/units/humans/HumanProfession.h"
#include "game/units/traits/HumanTrait.h"

namespace tapgrove {

/// A trait for workers alone: those of one profession, or of any.
class WorkerTrait : public HumanTrait {
public:
    bool CanApplyTo(const HumanBase& human) const override;

protected:
    explicit WorkerTrait(Texts texts, std::optional<HumanProfession> profession = {})
        : HumanTrait(std::move(texts)), profession(profession)
    {}

private:
    std::optional<HumanProfession> profession;
};

/// Raises the chance to reproduce.
class FertilityBoostTrait final : public HumanTrait {
public:
    explicit FertilityBoostTrait(float bonus);

private:
    void OnApply(HumanBase& human) const override;

    float bonus;
};

/// Chops harder.
class LumberjackChopBoostTrait final : public WorkerTrait {
public:
    explicit LumberjackChopBoostTrait(int extraDamage);

private:
    void OnApply(HumanBase& human) const override;

    int extraDamage;
};

/// Multiplies armor.
class MinerArmorTrait final : public WorkerTrait {
public:
    explicit MinerArmorTrait(float multiplier);

    void OnBaseArmorChanged(HumanBase& human, TraitContainer&) const override { OnApply(human); }
    std::optional<float> ArmorFactor() const override { return multiplier; }

private:
    void OnApply(HumanBase& human) const override;

    float multiplier;
};

/// Heals a share of the untraited max HP at the camp.
class CampHealTrait final : public HumanTrait {
public:
    explicit CampHealTrait(float healPercent);

    void OnOwnerArrivedAtCamp(HumanBase& human, TraitContainer& container) const override;

private:
    float healPercent;
};

/// Repairs a share of the untraited armor at the camp.
class CampArmorTrait final : public HumanTrait {
public:
    explicit CampArmorTrait(float armorPercent);

    void OnOwnerArrivedAtCamp(HumanBase& human, TraitContainer& container) const override;

private:
    float armorPercent;
};

/// Works the weakest node.
class LowResourceFocusTrait final : public WorkerTrait {
public:
    LowResourceFocusTrait();

    void OnOwnerArrivedAtCamp(HumanBase& human, TraitContainer&) const override { OnApply(human); }
    void OnManualClick(HumanBase& human, TraitContainer&) const override { OnApply(human); }

private:
    void OnApply(HumanBase& human) const override;
};

/// Every click on the human also strikes some node of the human's resource.
class ClickShockTrait final : public WorkerTrait {
public:
    explicit ClickShockTrait(int damage);

    void OnManualClick(HumanBase& human, TraitContainer& container) const override;

private:
    int damage;
};

/// A frail human that takes a whole node with one strike, and dies of it.
class ResourceAnnihilatorTrait final : public WorkerTrait {
public:
    explicit ResourceAnnihilatorTrait(float statRatio);

    static void TriggerSelfDestruct(HumanBase& human);

    void OnBaseArmorChanged(HumanBase& human, TraitContainer&) const override { OnApply(human); }
    void OnBaseMaxHPChanged(HumanBase& human, TraitContainer&) const override { OnApply(human); }
    std::optional<float> MaxHPFactor() const override { return statRatio; }
    std::optional<float> ArmorFactor() const override { return statRatio; }

private:
    void OnApply(HumanBase& human) const override;

    float statRatio;
};

/// Disables one of the player's skills for the wave, each time it is given.
class SkillSabotageTrait final : public HumanTrait {
public:
    SkillSabotageTrait();

private:
    void OnApply(HumanBase& human) const override;
};

/// Chops harder for every hit that cost it HP.
class LumberjackVengeanceTrait final : public WorkerTrait {
public:
    explicit LumberjackVengeanceTrait(int bonusPerHit);

    void OnOwnerDamaged(HumanBase& human, TraitContainer& container, int hpDamage) const override;

private:
    int bonusPerHit;
};

/// Multiplies max HP.
class BerryFortitudeTrait final : public WorkerTrait {
public:
    explicit BerryFortitudeTrait(float hpMultiplier);

    void OnBaseMaxHPChanged(HumanBase& human, TraitContainer&) const override { OnApply(human); }
    std::optional<float> MaxHPFactor() const override { return hpMultiplier; }

private:
    void OnApply(HumanBase& human) const override;

    float hpMultiplier;
};

/// Reproduces after every rest.
class GuaranteedBirthTrait final : public HumanTrait {
public:
    GuaranteedBirthTrait();

private:
    void OnApply(HumanBase& human) const override;
};

/// Every strike of its own also hits every node in the world.
class AllRounderTrait final : public WorkerTrait {
public:
    explicit AllRounderTrait(int bonusDamage);

    void OnResourceStruck(HumanBase& human, TraitContainer& container) const override;

private:
    int bonusDamage;
};

} // namespace tapgrove

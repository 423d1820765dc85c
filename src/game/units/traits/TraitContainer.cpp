/*
 * Keeps a human's untraited stats beside its active traits, so that traits can be swapped without
 * their effects piling up. Each assignment puts the human back to the base and then applies the
 * new list in order. Permanent bonuses change the base and are relayed to the traits, which can
 * respond to it. For stats that already include traits, the base is first worked out backwards.
 * The base must therefore hold values free of trait effects.
 */
#include "game/units/traits/TraitContainer.h"

#include "engine/core/Strings.h"
#include "engine/scene/SceneObject.h"
#include "game/units/humans/Worker.h"

#include <algorithm>

namespace tapgrove {
namespace {

/// The base from which the traits make `value`. Of several rescaling traits the last has the final word.
int TraceBack(int value, const TraitList& traits, std::optional<float> (HumanTrait::*factorOf)() const)
{
    // The last factor given replaces the earlier ones. A value of 15 under factors 2 and 1.5 is
    // divided by 1.5 and gives 10. Without a factor, or with one of 0 or less, the value itself is
    // the base.
    float factor = 1;
    for (const SharedTrait& trait : traits)
        factor = ((*trait).*factorOf)().value_or(factor);
    return std::max(0, factor > 0 ? RoundToInt(static_cast<double>(value) / factor) : value);
}

} // namespace

TraitContainer& TraitContainer::Of(const HumanBase& human)
{
    return human.Owner().GetOrAdd<TraitContainer>();
}

void TraitContainer::OnCreate()
{
    human = Owner().Get<HumanBase>();
    // Has to happen before a trait is applied, or its effect would become part of the base.
    CacheBaseValues();
}

void TraitContainer::CacheBaseValues()
{
    if (!human)
        return;
    // A human that is no worker has no strike amount; the 0 is never written back, as the reset
    // makes the same check.
    const Worker* worker = human->As<Worker>();
    base = {human->GetMaxHP(), human->GetArmorValue(), human->GetReproductionChance(),
            worker ? worker->StrikeAmount() : 0};
}

std::vector<std::string> TraitContainer::TraitTypeNames() const
{
    std::vector<std::string> names;
    for (const SharedTrait& trait : activeTraits)
        names.push_back(trait->ClassName());
    return names;
}

std::string TraitContainer::TraitDescription() const
{
    std::vector<std::string> lines;
    for (const SharedTrait& trait : activeTraits)
        lines.push_back(trait->Description());
    return lines.empty() ? HumanTrait::GetNoTraitDescription() : Join(lines, "\n");
}

void TraitContainer::AssignTrait(const SharedTrait& trait)
{
    if (trait)
        AssignTraits({trait});
}

void TraitContainer::AssignTraits(TraitList traits)
{
    if (!human)
        return;
    // Makes an assignment replace the old traits instead of adding to them.
    ResetTraitEffects();
    for (SharedTrait& trait : traits) {
        // Skips nulls and repeats. Traits are shared objects, so comparing pointers finds the same
        // trait. It is in the list before its effect runs.
        if (trait && std::find(activeTraits.begin(), activeTraits.end(), trait) == activeTraits.end())
            activeTraits.emplace_back(std::move(trait))->ApplyTo(*human);
    }
}

void TraitContainer::AssignTraitsYielding(TraitList traits, int maxHP, int armor)
{
    // Both bases are set first because `AssignTraits` resets the human to them. A maximum of 30
    // with a factor of 1.5 gives base 20, which the trait can raise to 30 again.
    base.maxHP = TraceBack(maxHP, traits, &HumanTrait::MaxHPFactor);
    base.armor = TraceBack(armor, traits, &HumanTrait::ArmorFactor);
    AssignTraits(std::move(traits));
}

void TraitContainer::ResetTraitEffects()
{
    if (!human)
        return;
    human->SetMaxHP(base.maxHP, true);
    human->SetArmorValue(base.armor);
    human->SetReproductionChance(base.reproductionChance);
    if (auto* worker = human->As<Worker>())
        worker->SetStrikeAmount(base.strikeAmount);

    preferLowestResource = false;
    activeTraits.clear();
    runtimeHP = runtimeArmor = {};
}

void TraitContainer::RemoveAllTraits()
{
    if (!human)
        return;
    // Read before the reset overwrites it. With base 5, armor worn down to 3 stays 3 and armor of
    // 8 drops to 5, so losing traits does not repair armor.
    const int armorLeft = human->GetArmorValue();
    ResetTraitEffects();
    human->SetArmorValue(std::min(armorLeft, base.armor));
}

void TraitContainer::NotifyDamageTaken(int hpDamage)
{
    if (hpDamage <= 0)
        return;
    for (const SharedTrait& trait : activeTraits)
        trait->OnOwnerDamaged(*human, *this, hpDamage);
}

void TraitContainer::Relay(void (HumanTrait::*hook)(HumanBase&, TraitContainer&) const)
{
    // A hook can kill the last human of a wave, and what follows from that may draw traits anew.
    for (const SharedTrait& trait : TraitList(activeTraits))
        ((*trait).*hook)(*human, *this);
}

void TraitContainer::AdjustBaseMaxHP(int delta)
{
    // The base is changed before the hook runs, so a trait that reads it sees the new value. It
    // never falls below 0.
    base.maxHP = std::max(0, SaturatingAdd(base.maxHP, delta));
    Relay(&HumanTrait::OnBaseMaxHPChanged);
}

void TraitContainer::AdjustBaseArmor(int delta)
{
    base.armor = std::max(0, SaturatingAdd(base.armor, delta));
    Relay(&HumanTrait::OnBaseArmorChanged);
}

void TraitContainer::AdjustBaseReproduction(float delta)
{
    // Kept within 0 and 1. No hook is relayed for this stat.
    base.reproductionChance = Clamp01(base.reproductionChance + delta);
}

void TraitContainer::SyncBaselineFrom(const TraitContainer& source)
{
    // Copies the bookkeeping and applies nothing, so this human's own stats must already match the
    // source's. The traits themselves are shared, not cloned.
    base = source.base;
    preferLowestResource = source.preferLowestResource;
    runtimeHP = source.runtimeHP;
    runtimeArmor = source.runtimeArmor;
    activeTraits = source.activeTraits;
}

} // namespace tapgrove

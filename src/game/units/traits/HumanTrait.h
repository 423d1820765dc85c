#pragma once

#include "engine/core/Format.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tapgrove {

class HumanBase;
class TraitContainer;

/// A small rule that changes a human's stats or reacts to what happens to it. One object serves every human that
/// carries the trait, so whatever varies lives in the human and its `TraitContainer`.
class HumanTrait {
public:
    static std::string GetNoTraitDescription();

    virtual ~HumanTrait() = default;

    std::string Name() const;
    std::string Description() const;
    /// The bare class name, as it is saved.
    std::string ClassName() const;

    virtual bool CanApplyTo(const HumanBase&) const { return true; }
    void ApplyTo(HumanBase& human) const { OnApply(human); }

    virtual void OnOwnerArrivedAtCamp(HumanBase&, TraitContainer&) const {}
    virtual void OnManualClick(HumanBase&, TraitContainer&) const {}
    virtual void OnOwnerDamaged(HumanBase&, TraitContainer&, int /*hpDamage*/) const {}
    virtual void OnBaseArmorChanged(HumanBase&, TraitContainer&) const {}
    virtual void OnBaseMaxHPChanged(HumanBase&, TraitContainer&) const {}
    virtual void OnResourceStruck(HumanBase&, TraitContainer&) const {}

    /// What the trait multiplies an untraited stat by, if it does; with it a saved stat is traced back to its base.
    virtual std::optional<float> MaxHPFactor() const { return std::nullopt; }
    virtual std::optional<float> ArmorFactor() const { return std::nullopt; }

protected:
    /// The keys are "traits.<word>.name" and "traits.<word>.desc", the latter followed by `variant`.
    struct Texts {
        std::string_view word;
        std::string_view name;
        std::string_view description;
        FormatArgs args = {};
        std::string_view variant = {};
    };

    explicit HumanTrait(Texts texts) : texts(std::move(texts)) {}

    /// The string table's text, else the English one; unformatted if it cannot be formatted.
    static std::string Localize(std::string key, std::string_view fallback, const FormatArgs& args);

    virtual void OnApply(HumanBase&) const {}

private:
    Texts texts;
};

using SharedTrait = std::shared_ptr<const HumanTrait>;
using TraitList = std::vector<SharedTrait>;

} // namespace tapgrove

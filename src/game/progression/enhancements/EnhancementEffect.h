#pragma once

#include "engine/core/Format.h"
#include "game/progression/catalogue/RuntimeContext.h"

namespace tapgrove {

class EnhancementManager;
struct EnhancementDefinition;

using EnhancementRuntimeContext = RuntimeContext<EnhancementManager, EnhancementDefinition>;

/// The authored effect of an enhancement.
class EnhancementEffect {
public:
    virtual ~EnhancementEffect() = default;

    /// Adds the effect again after the skills were rebuilt.
    virtual void OnReapply(const EnhancementRuntimeContext&) const {}
    virtual void OnAcquire(const EnhancementRuntimeContext&) const {}
    /// The card's text.
    virtual std::string GetDescription(const EnhancementRuntimeContext& context) const;
};

/// An effect of one authored amount, which is also its description's argument. Unless it says otherwise, it applies
/// when acquired and again after every rebuild of the skills.
class AmountEnhancementEffect : public EnhancementEffect {
public:
    void OnAcquire(const EnhancementRuntimeContext& context) const override;
    std::string GetDescription(const EnhancementRuntimeContext& context) const override;

protected:
    explicit AmountEnhancementEffect(int amount) : amount(amount) {}

    int amount;
};

/// Lets authored data name the effects.
void RegisterEnhancementEffects();

} // namespace tapgrove

#pragma once

#include "engine/core/Format.h"
#include "game/progression/catalogue/RuntimeContext.h"

namespace tapgrove {

class HumanBase;
struct SkillDefinition;

using SkillRuntimeContext = RuntimeContext<SkillManager, SkillDefinition>;

/// The authored effect of a skill. An owned skill has its own copy, which the `SkillManager` calls at fixed moments.
class SkillBehaviour {
public:
    virtual ~SkillBehaviour() = default;

    /// Adds this skill's share to the aggregate, on every rebuild. `stackCount` is at least 1.
    virtual void Build(const SkillRuntimeContext&, int /*stackCount*/) {}
    /// After the first copy came.
    virtual void OnAcquire(const SkillRuntimeContext&) {}
    /// Before the last copy goes.
    virtual void OnRemove(const SkillRuntimeContext&) {}
    /// A copy came or went while others remain.
    virtual void OnStacksChanged(const SkillRuntimeContext&, int /*newCount*/) {}
    virtual void OnWaveStarted(const SkillRuntimeContext&) {}
    virtual void OnTurnStarted(const SkillRuntimeContext&) {}
    virtual void OnHumanKilled(const SkillRuntimeContext&, HumanBase* /*victim*/) {}
    virtual void OnResourceDamaged(const SkillRuntimeContext&) {}
    virtual void OnClickPerformed(const SkillRuntimeContext&, HumanBase& /*target*/, int /*damage*/,
                                  bool /*isCritical*/)
    {}

    /// The card's text for that many copies.
    virtual std::string GetDescription(const SkillRuntimeContext& context, int stackCount) const;

protected:
    /// What the description's placeholders stand for. `stackCount` is at least 1.
    virtual FormatArgs DescriptionArguments(int /*stackCount*/) const { return {}; }
};

} // namespace tapgrove

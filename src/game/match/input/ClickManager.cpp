/*
 * Keeps the number of clicks left and shows every change on the counter, since all writes to it go
 * through `SetRemaining`. The callers keep that number at 0 or above, and the additions saturate
 * instead of wrapping round.
 */
#include "game/match/input/ClickManager.h"

#include "engine/content/Fields.h"
#include "game/presentation/hud/ClickCountUI.h"
#include "game/progression/skills/SkillManager.h"

namespace tapgrove {

void ClickManager::Describe(Fields<ClickManager>& fields)
{
    fields.Add("initialClicks", &ClickManager::initialClicks);
    fields.Add("nightRestoreAmount", &ClickManager::nightRestoreAmount);
}

void ClickManager::OnStart()
{
    initialized = true;
    ResetClicks();
}

int ClickManager::InitialClicks() const
{
    return std::max(0, SaturatingAdd(initialClicks, additionalClickCap));
}

void ClickManager::ResetClicks(std::optional<int> value)
{
    // The skill manager may answer with more than the cap; only the floor of 0 is enforced
    // afterwards.
    int target = value.value_or(InitialClicks());
    if (const Ref<SkillManager> skills = SkillManager::Instance())
        target = skills->ResolveClickResetTarget(target);
    SetRemaining(std::max(0, target));
}

bool ClickManager::TryConsumeOne()
{
    if (remaining <= 0)
        return false;
    SetRemaining(remaining - 1);
    return true;
}

void ClickManager::AddClicks(int value)
{
    if (value > 0)
        SetRemaining(SaturatingAdd(remaining, value));
}

void ClickManager::RestoreAfterNight()
{
    // With a cap of 5 and a restore of 2, 4 left becomes 5. A count of 7, reached through
    // `AddClicks`, fails the test and stays 7.
    if (nightRestoreAmount > 0 && remaining < InitialClicks())
        SetRemaining(std::min(InitialClicks(), SaturatingAdd(remaining, nightRestoreAmount)));
}

void ClickManager::SetAdditionalClickCap(int bonus)
{
    const int oldCap = InitialClicks();
    additionalClickCap = std::max(0, bonus);
    // Before `OnStart` the count has not been filled, so there is nothing to cut. Later, a cap
    // that falls from 8 to 6 turns 7 left into 6 but leaves 4 alone.
    if (initialized && InitialClicks() < oldCap)
        SetRemaining(std::min(remaining, InitialClicks()));
}

void ClickManager::SetNightRestoreAmount(int value)
{
    nightRestoreAmount = std::max(0, value);
}

void ClickManager::IncreaseNightRestore(int value)
{
    if (value > 0)
        nightRestoreAmount = SaturatingAdd(nightRestoreAmount, value);
}

void ClickManager::DecreaseNightRestore(int value)
{
    if (value > 0)
        SetNightRestoreAmount(SaturatingSubtract(nightRestoreAmount, value));
}

void ClickManager::ApplySaveData(const ClickData& record)
{
    // A base or bonus of 0 in the record keeps the present value.
    if (record.baseInitialClicks > 0)
        initialClicks = record.baseInitialClicks;
    if (record.additionalClickCap > 0)
        additionalClickCap = record.additionalClickCap;
    SetNightRestoreAmount(record.nightRestore);
    // A record without a cap falls back to the present count, which is not negative, so the bounds
    // of `clamp` stay in order.
    const int cap = record.initialClicks > 0 ? record.initialClicks : remaining;
    SetRemaining(std::clamp(record.remaining, 0, cap));
}

void ClickManager::SetRemaining(int value)
{
    remaining = value;
    if (const Ref<ClickCountUI> counter = ClickCountUI::Instance())
        counter->UpdateDisplay(remaining);
}

} // namespace tapgrove

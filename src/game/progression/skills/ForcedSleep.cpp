/*
 * Gathers sleep quotas and reserved humans until `Select` turns them into one list of sleepers.
 * Selecting empties the store and sets `selected`, which blocks further selections and one-time
 * additions until it is cleared.
 */
#include "game/progression/skills/ForcedSleep.h"

#include "game/progression/catalogue/Draws.h"
#include "game/units/humans/HumanBase.h"

namespace tapgrove {

bool ForcedSleep::CanSleep(const HumanBase* human)
{
    return human && !human->IsDead() && !human->IsForcedToRest();
}

void ForcedSleep::AddOneTime(int amount)
{
    if (amount > 0 && !selected)
        oneTimeQuota = SaturatingAdd(oneTimeQuota, amount);
}

void ForcedSleep::Reserve(const Humans& humans)
{
    for (const Ref<HumanBase>& human : humans) {
        // Searching the growing list also catches a human named twice in one call.
        if (CanSleep(human) && std::ranges::find(reserved, human) == reserved.end())
            reserved.push_back(human);
    }
}

ForcedSleep::Humans ForcedSleep::Select(const Humans& humans)
{
    const int quota = SaturatingAdd(waveQuota, oneTimeQuota);
    if (selected || (quota <= 0 && reserved.empty()))
        return {};

    // The reservations are moved out before the reset wipes them, and `selected` is set after it,
    // since the reset clears that too. An empty `humans` therefore still uses up the night.
    Humans sleepers = std::move(reserved);
    *this = {};
    selected = true;
    if (humans.empty())
        return {};

    // A reserved human may have died or gone to rest since.
    std::erase_if(sleepers, [](const HumanBase* human) { return !CanSleep(human); });
    Humans others = humans;
    std::erase_if(others, [&](const Ref<HumanBase>& human) {
        return !CanSleep(human) || std::ranges::find(sleepers, human) != sleepers.end();
    });
    // Reserved sleepers count towards the quota: with a quota of 3 and 2 reserved, one random
    // human joins them.
    KeepRandom(others, quota - static_cast<int>(sleepers.size()));
    sleepers.insert(sleepers.end(), others.begin(), others.end());
    return sleepers;
}

} // namespace tapgrove

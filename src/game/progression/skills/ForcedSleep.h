#pragma once

#include "engine/core/Ref.h"

#include <vector>

namespace tapgrove {

class HumanBase;

/// Who is sent to sleep in the coming night: those a potion has reserved, and random others up to a quota.
struct ForcedSleep {
    using Humans = std::vector<Ref<HumanBase>>;

    /// Present, alive and not resting already.
    static bool CanSleep(const HumanBase* human);

    void AddOneTime(int amount);
    void Reserve(const Humans& humans);
    /// Spends the quotas and the reservations. It gives nobody a second time, until `selected` is cleared.
    Humans Select(const Humans& humans);

    /// The skills' quota, spent on the first night of a wave.
    int waveQuota = 0;
    /// The potions' quota.
    int oneTimeQuota = 0;
    Humans reserved;
    bool selected = false;
};

} // namespace tapgrove

/*
 * Finds, sums and changes copy counts by a linear search, with additions that saturate instead of
 * overflowing.
 */
#include "game/progression/skills/SkillCounts.h"

#include <algorithm>

namespace tapgrove {

int SkillCounts::Of(SkillId id) const
{
    const auto entry = std::ranges::find(entries, id, &Entry::id);
    return entry == entries.end() ? 0 : entry->count;
}

int SkillCounts::Total() const
{
    int total = 0;
    for (const Entry& entry : entries)
        total = SaturatingAdd(total, entry.count);
    return total;
}

void SkillCounts::Add(SkillId id, int amount)
{
    auto entry = std::ranges::find(entries, id, &Entry::id);
    // A new entry goes to the end with 0, so a negative amount for an absent skill is erased again
    // below.
    if (entry == entries.end())
        entry = entries.insert(entry, {id, 0});
    entry->count = SaturatingAdd(entry->count, amount);
    if (entry->count <= 0)
        entries.erase(entry);
}

} // namespace tapgrove

#pragma once

#include "game/progression/skills/SkillId.h"

#include <vector>

namespace tapgrove {

/// Copies by skill, in the order the skills came. A skill without copies has no entry.
class SkillCounts {
public:
    struct Entry {
        SkillId id;
        int count;
    };

    int Of(SkillId id) const;
    int Total() const;
    /// A negative amount takes copies away.
    void Add(SkillId id, int amount);
    void Clear() { entries.clear(); }
    const std::vector<Entry>& Entries() const { return entries; }

private:
    std::vector<Entry> entries;
};

} // namespace tapgrove

#pragma once

#include "engine/content/Assets.h"

#include <vector>

namespace tapgrove {

/// The usable definitions of an authored list, in its order and one for each id. The list keeps them alive.
template <class Definition>
class Catalogue {
public:
    /// Skips what is missing, what repeats an id and what `usable` turns down.
    template <class Usable>
    void Build(const std::vector<Asset<Definition>>& authored, Usable usable)
    {
        entries.clear();
        for (const Asset<Definition>& definition : authored) {
            if (definition && !Find(definition->Id()) && usable(*definition))
                entries.push_back(definition.get());
        }
    }

    template <class Id>
    const Definition* Find(Id id) const
    {
        for (const Definition* definition : entries) {
            if (definition->Id() == id)
                return definition;
        }
        return nullptr;
    }

    const std::vector<const Definition*>& All() const { return entries; }

private:
    std::vector<const Definition*> entries;
};

} // namespace tapgrove

#pragma once

#include "engine/core/Object.h"

#include <map>

namespace tapgrove {

class EnhancementEffect;

/// A sum to which each effect contributes once, however often it applies. Every scene load empties it.
class SceneTotal : public Object {
public:
    SceneTotal();

    int Total() const;
    void SetContribution(const EnhancementEffect& effect, int amount);
    virtual void Reset() { contributions.clear(); }

private:
    std::map<const EnhancementEffect*, int> contributions;
};

} // namespace tapgrove

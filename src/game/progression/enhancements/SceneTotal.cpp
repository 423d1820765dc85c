/*
 * Sums one amount per effect object and resets itself whenever a scene has loaded.
 */
#include "game/progression/enhancements/SceneTotal.h"

#include "engine/scene/Scene.h"

namespace tapgrove {

SceneTotal::SceneTotal()
{
    Scene::Loaded().Add(this, [this](const std::string&) { Reset(); });
}

int SceneTotal::Total() const
{
    int total = 0;
    for (const auto& [effect, amount] : contributions)
        total = SaturatingAdd(total, amount);
    return total;
}

void SceneTotal::SetContribution(const EnhancementEffect& effect, int amount)
{
    // Keyed by the effect's address and overwritten: setting 15 twice still counts 15, and a
    // negative amount counts as 0.
    contributions[&effect] = std::max(0, amount);
}

} // namespace tapgrove

#pragma once

#include "engine/core/Ref.h"

#include <vector>

namespace tapgrove {

class HumanBase;
class HumanManager;

/// The living humans, or those of them that `wanted` accepts. None without a run controller.
std::vector<Ref<HumanBase>> LivingHumans(const HumanManager* run, bool (*wanted)(const HumanBase*) = nullptr);

/// Strips every trait from up to `count` random humans that have one.
void WipeRandomTraits(const HumanManager* run, int count);

} // namespace tapgrove

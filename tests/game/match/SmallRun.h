#pragma once

#include "game/match/input/ClickManager.h"
#include "game/match/run/HumanManager.h"
#include "game/match/waves/WaveManager.h"
#include "game/units/humans/HumanBase.h"
#include "support/EngineTest.h"

namespace tapgrove {

/// A run without screens or banners, on one node of each kind. The budget is 5 clicks with 2 restored, and a clear
/// plays slow motion. With no wallet and a boss reward that has nothing to offer, both call back at once.
class SmallRun : public EngineTest {
protected:
    /// `rounds` is the authored list, and `more` any further fields of the run controller. No wave has spawned yet.
    void Begin(std::string_view rounds, std::string_view more = R"("bossEnhancementRewardPanel": "Reward")");
    /// Calls the next wave, and waits until it stands.
    void SpawnWave();
    std::vector<HumanBase*> Humans() const;
    void KillAll() const;
    /// Kills everybody, and waits until whatever follows stands.
    void ClearWave();

    Ref<HumanManager> run;
    Ref<WaveManager> waves;
    Ref<ClickManager> clicks;
};

} // namespace tapgrove

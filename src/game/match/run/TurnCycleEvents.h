#pragma once

#include "engine/core/Event.h"

namespace tapgrove {

/// The turns of a wave, for whoever shows them.
struct TurnCycleEvents {
    /// A wave has started to spawn; `HumanTurnStarted` follows.
    static inline Event<> WaveCycleReset;
    /// A wave has started to spawn, or a saved game was applied.
    static inline Event<> HumanTurnStarted;
    /// The player may act again.
    static inline Event<> PlayerTurnStarted;

    static void RaiseWaveCycleReset() { WaveCycleReset.Raise(); }
    static void RaiseHumanTurnStarted() { HumanTurnStarted.Raise(); }
    static void RaisePlayerTurnStarted() { PlayerTurnStarted.Raise(); }
};

} // namespace tapgrove

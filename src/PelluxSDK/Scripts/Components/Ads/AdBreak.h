#pragma once

#include "engine/scene/Component.h"

namespace tapgrove::Pellux {

class AdBreakObject;

/// Every so often it freezes the game, counts down from 3 and shows an interstitial, if the gate allows one and one is
/// ready. The period is game time.
class AdBreak : public Component {
public:
    void OnStart() override;

    /// The setting and the remote switch are on, and so are interstitials.
    static bool IsActive();

    void StartAutoAd();
    /// During a break, it gives the game its time back.
    void StopAutoAd();

    /// The timer runs on, but breaks are skipped.
    bool IsPaused = false;

private:
    Routine CoAutoAd();
    Routine CoBreak();
    void SetOverlayShown(bool shown) const;

    Ref<AdBreakObject> _adBreak;
    RoutineHandle _coMain;
};

} // namespace tapgrove::Pellux

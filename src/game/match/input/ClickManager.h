#pragma once

#include "engine/scene/SceneSingleton.h"
#include "game/match/save/SaveRecords.h"

namespace tapgrove {

/// The click budget: refilled at each wave, partly restored after each night.
class ClickManager : public SceneSingleton<ClickManager> {
public:
    static constexpr int ExecutionOrder = -200;
    static void Describe(Fields<ClickManager>& fields);

    void OnStart() override;

    int Remaining() const { return remaining; }
    /// The cap: the base budget and the extra clicks together.
    int InitialClicks() const;
    int BaseInitialClicks() const { return initialClicks; }
    int AdditionalClickCap() const { return additionalClickCap; }
    int NightRestoreAmount() const { return nightRestoreAmount; }

    /// Refills to `value`, or to the cap; the skill engine has the last word.
    void ResetClicks(std::optional<int> value = {});
    /// False, and nothing changes, when no click is left.
    bool TryConsumeOne();
    /// May go above the cap.
    void AddClicks(int value);
    /// Gives clicks back up to the cap, and takes none away.
    void RestoreAfterNight();

    /// Only a cap that falls takes clicks away.
    void SetAdditionalClickCap(int bonus);
    void SetNightRestoreAmount(int value);
    void IncreaseNightRestore(int value);
    void DecreaseNightRestore(int value);

    void ApplySaveData(const ClickData& record);

private:
    void SetRemaining(int value);

    int initialClicks = 5;
    int nightRestoreAmount = 2;
    int additionalClickCap = 0;
    bool initialized = false;
    int remaining = 0;
};

} // namespace tapgrove

#pragma once

#include "PelluxSDK/Scripts/Data/EventParams.h"
#include "PelluxSDK/Scripts/Managers/DataSdkManager.h"
#include "PelluxSDK/Scripts/Patterns/SdkInitializable.h"
#include "PelluxSDK/Scripts/Patterns/SdkManagerLog.h"

namespace tapgrove::Pellux {

/// The second attribution manager. This platform has no such service: it initialises at once and only logs its events.
class TiktokManager : public SdkMonoSingleton<TiktokManager>,
                      public SdkInitializable,
                      public SdkManagerLog<TiktokManager> {
public:
    static constexpr std::string_view LogPrefix = "TiktokManager: ";
    static bool IsDebugLogEnabled() { return DataSdkManager::Tiktok::IsDebugLogEnabled(); }

    void Initialize(Action onInitialized = {});
    using SdkInitializable::OnInitializeCompleted;
    std::optional<bool> IsInitSuccess() const { return isInitSuccess; }

    /// In debug mode, raises a "revenue" or "value" of 0 or less in the caller's list to a token amount.
    static void LogAdRevenue(EventParams& adRevenueValue);

    static void LogAdClick() { LogDebug("LogAdClick"); }
    static void LogAdImpression() { LogDebug("LogAdImpression"); }
    static void LogCompleteTut() { LogDebug("LogCompleteTut"); }
    static void LogSpendCreditInApp() { LogDebug("LogSpendCreditInApp"); }
    static void LogLevelUp() { LogDebug("LogLevelUp"); }
    static void LogUnlockAchievement() { LogDebug("LogUnlockAchievement"); }

private:
    std::optional<bool> isInitSuccess;
};

} // namespace tapgrove::Pellux

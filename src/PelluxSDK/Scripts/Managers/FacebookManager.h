#pragma once

#include "PelluxSDK/Scripts/Managers/DataSdkManager.h"
#include "PelluxSDK/Scripts/Patterns/SdkInitializable.h"
#include "PelluxSDK/Scripts/Patterns/SdkManagerLog.h"

namespace tapgrove::Pellux {

/// The social manager. This platform has no social service, so its initialisation ends at once, without success.
class FacebookManager : public SdkMonoSingleton<FacebookManager>,
                        public SdkInitializable,
                        public SdkManagerLog<FacebookManager> {
public:
    static constexpr std::string_view LogPrefix = "FacebookManager: ";
    static bool IsDebugLogEnabled() { return DataSdkManager::Facebook::IsDebugLogEnabled(); }

    void Initialize(Action onInitialized = {})
    {
        OnInitialized.Add(std::move(onInitialized));
        isInitialized = isInitialized.value_or(false);
        OnInitializeCompleted();
    }

    using SdkInitializable::OnInitializeCompleted;
    void InitializedCallback() {}
    static void SetIDFA(bool /*isEnable*/) {}
};

} // namespace tapgrove::Pellux

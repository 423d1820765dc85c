/*
 * Supplies the debug-log switch and remote waiting times that fall back to a local setting.
 */
#include "PelluxSDK/Scripts/Managers/Ads/AdSupport.h"

#include "PelluxSDK/Scripts/Managers/DataSdkManager.h"
#include "PelluxSDK/Scripts/Managers/RemoteConfigManager.h"

namespace tapgrove::Pellux {

bool AdLog::IsDebugLogEnabled()
{
    return DataSdkManager::Instance() && DataSdkManager::IaaSettings::IsDebugLogEnabled();
}

double RemoteSecondsOr(std::string_view key, float setting)
{
    // A remote 0.5 yields the setting; a remote 1 is used.
    const double remote = RemoteConfigManager::GetDouble(key);
    return remote >= 1 ? remote : setting;
}

} // namespace tapgrove::Pellux

/*
 * Marks the manager ready as soon as it is asked to, and turns ad revenue into a debug log line.
 * LogAdRevenue needs an Initialize call first, since it checks the flags that call sets. In debug
 * mode it edits the caller's list before writing it out.
 */
#include "PelluxSDK/Scripts/Managers/TiktokManager.h"

#include "PelluxSDK/Scripts/Utilities/SdkEventUtils.h"

namespace tapgrove::Pellux {

namespace {

template <class Number>
void RaiseUnlessPositive(EventParams& params, std::string_view name, Number token)
{
    // An amount changes only if it is stored as exactly Number: a "value" of 0 held as a double is
    // left alone by the std::int64_t call.
    for (EventParam& param : params) {
        Number* amount = param.name == name && param.value ? std::get_if<Number>(&param.value->value) : nullptr;
        if (amount && *amount <= 0)
            *amount = token;
    }
}

} // namespace

void TiktokManager::Initialize(Action onInitialized)
{
    OnInitialized.Add(std::move(onInitialized));
    if (isInitialized == true)
        LogError("Tiktok was previously initialized", /*isAlwaysLog=*/true);
    else
        isInitialized = isInitSuccess = true;
    // Runs on a repeated call too, so a second caller's callback is still raised.
    OnInitializeCompleted();
}

void TiktokManager::LogAdRevenue(EventParams& adRevenueValue)
{
    if (!Instance() || Instance()->isInitialized != true || Instance()->isInitSuccess != true) {
        LogWarning("LogAdRevenue: SDK not initlized");
        return;
    }
    if (DataSdkManager::Tiktok::IsDebugEnabled()) {
        RaiseUnlessPositive(adRevenueValue, "revenue", 0.001);
        RaiseUnlessPositive(adRevenueValue, "value", std::int64_t{1000});
    }
    LogDebug("LogAdRevenue: " + SdkEventUtils::ConvertEventToString("ad_revenue", adRevenueValue));
}

} // namespace tapgrove::Pellux

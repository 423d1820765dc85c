/*
 * Stateless helpers for network state, one-shot events, removing objects and finding templates by
 * name.
 */
#include "PelluxSDK/Scripts/Utilities/SdkUtils.h"

#include "engine/content/Content.h"
#include "engine/platform/Application.h"

namespace tapgrove::Pellux::SdkUtils {

bool IsNetworkReachable()
{
    return Application::GetReachability() != Reachability::NotReachable;
}

std::string_view GetInternetString()
{
    switch (Application::GetReachability()) {
    case Reachability::LocalNetwork:
        return "Wifi";
    case Reachability::CarrierData:
        return "Carrier";
    default:
        return "NotConnect";
    }
}

void RaiseAndClear(Event<>& event)
{
    // The event is emptied before the first listener runs; the old listeners live in a temporary
    // until the raise ends.
    std::exchange(event, {}).Raise();
}

void HideAndDestroy(SceneObject& object)
{
    object.SetActive(false);
    object.Destroy();
}

SceneObject* FindTemplate(std::string_view name)
{
    // `LoadTemplate` gives a reference and so has no null to return; existence is checked first.
    const bool exists = !name.empty() && Content::Exists(fmt::format("templates/{}.json", name));
    return exists ? &Content::LoadTemplate(name) : nullptr;
}

} // namespace tapgrove::Pellux::SdkUtils

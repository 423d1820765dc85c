#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Scene.h"

#include <string_view>

/// Small things that many of the SDK's managers need.
namespace tapgrove::Pellux::SdkUtils {

bool IsNetworkReachable();
/// "Wifi", "Carrier" or "NotConnect".
std::string_view GetInternetString();

/// Calls the listeners once and forgets them. One that is added meanwhile waits for the next time.
void RaiseAndClear(Event<>& event);

/// An object lasts until the end of the frame, so one that must leave the screen now is hidden first.
void HideAndDestroy(SceneObject& object);

/// The template that a setting names; null when the name is empty or no such template exists.
SceneObject* FindTemplate(std::string_view name);

/// A copy of such a template under `parent`; null, and no copy, unless it exists and its root has a `T`.
template <class T>
T* InstantiateTemplate(std::string_view name, SceneObject& parent)
{
    const SceneObject* root = FindTemplate(name);
    const T* source = root ? root->Get<T>() : nullptr;
    return source ? &Instantiate(*source, {.parent = &parent}) : nullptr;
}

} // namespace tapgrove::Pellux::SdkUtils

/*
 * Ties a collider to the component that a press on it is meant for.
 */
#include "game/match/input/ClickTargetProxy.h"

#include "engine/content/Fields.h"
#include "engine/physics/Collider.h"

namespace tapgrove::Game {

void ClickTargetProxy::Describe(Fields<ClickTargetProxy>& fields)
{
    fields.Add("target", &ClickTargetProxy::target);
}

ClickTargetProxy* ClickTargetProxy::Bind(Collider* collider, Component* owner)
{
    if (!collider || !owner)
        return nullptr;
    // An existing proxy is reused, so binding again replaces the former target.
    ClickTargetProxy& proxy = collider->Owner().GetOrAdd<ClickTargetProxy>();
    proxy.target = owner;
    return &proxy;
}

} // namespace tapgrove::Game

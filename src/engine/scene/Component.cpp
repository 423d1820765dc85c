/*
 * Forwards a component's enabling and routine calls to the current World, adding only checks on
 * its own flag and its owner's activity.
 */
#include "engine/scene/Component.h"

#include "engine/scene/World.h"

namespace tapgrove {

void Component::SetEnabled(bool value)
{
    // The flag changes before the world hears of it, and repeating a value does nothing.
    if (std::exchange(enabled, value) != value)
        World::Current().RefreshActivity(*this);
}

bool Component::IsActiveAndEnabled() const
{
    return enabled && owner->IsActive();
}

RoutineHandle Component::StartRoutine(Routine routine)
{
    return owner->IsActive() ? World::Current().Routines().Start(*this, std::move(routine)) : RoutineHandle();
}

void Component::StopAllRoutines()
{
    World::Current().Routines().StopAll(*this);
}

} // namespace tapgrove

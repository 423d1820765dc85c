#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Routine.h"

namespace tapgrove {

class SceneObject;

/// One behaviour of a `SceneObject`. A subclass may declare, all of them public:
///  - `static void Describe(Fields<T>&)`, its authored fields (see `engine/content/Fields.h`);
///  - `static constexpr int ExecutionOrder`, to have its steps run before (lower) or after those of others;
///  - overrides of the steps below. What a step throws is logged, and the frame goes on.
class Component : public Object {
public:
    static constexpr int ExecutionOrder = 0;

    /// After the authored fields were loaded, in templates too: the place to clamp them and check them together.
    virtual void Validate() {}
    /// Once, when the object is first active, even if the component is disabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, in the first frame that the component begins enabled, before its first update.
    virtual void OnStart() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    /// When the component is disabled, deactivated or about to be destroyed.
    virtual void OnDisable() {}
    /// Only if `OnCreate` has run. Everything that is destroyed together can still be reached.
    virtual void OnDestroy() {}

    SceneObject& Owner() const { return *owner; }
    const ComponentType& Type() const { return *type; }

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    bool IsActiveAndEnabled() const;

    /// Its object is to be destroyed at the end of the frame.
    bool IsDoomed() const { return doomed; }

    /// Runs `routine` up to its first wait, and on from there in later frames, until it ends, is stopped, or the
    /// object is deactivated or destroyed. On an inactive object nothing runs and the handle is empty.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Like `dynamic_cast`, at the price of a table look-up.
    template <class T>
    T* As()
    {
        return type->Cast<T>(this);
    }

private:
    friend class World;
    friend class Scheduler;

    SceneObject* owner = nullptr;
    const ComponentType* type = nullptr;
    int routineCount = 0;
    bool enabled = true;
    bool created = false;
    /// Between `OnEnable` and `OnDisable`.
    bool running = false;
    bool started = false;
    bool doomed = false;
};

} // namespace tapgrove

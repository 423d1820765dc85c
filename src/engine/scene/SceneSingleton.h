#pragma once

#include "engine/scene/SceneObject.h"

namespace tapgrove {

/// A component of which there is one, reached through `T::Instance()`. By default the first one created holds the
/// place and a later one destroys its own object.
template <class T>
class SceneSingleton : public Component {
public:
    /// Empty when there is none, or it was destroyed.
    static Ref<T> Instance() { return instance; }

    void OnCreate() override { ClaimInstance(); }

protected:
    /// For `OnCreate`. False when another holds the place; this one's object is then destroyed.
    bool ClaimInstance()
    {
        if (instance && !instance->IsDoomed() && !IsInstance()) {
            Owner().Destroy();
            return false;
        }
        TakeOverInstance();
        return true;
    }

    void TakeOverInstance() { instance = static_cast<T*>(this); }
    bool IsInstance() const { return instance.Get() == this; }

private:
    static inline Ref<T> instance;
};

} // namespace tapgrove

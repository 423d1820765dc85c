#pragma once

#include "engine/core/Object.h"

#include <concepts>
#include <cstddef>

namespace tapgrove {

[[noreturn]] void ThrowEmptyReference();

/// A reference that reads as empty once its target is destroyed. It converts to `T*` (null when empty), so functions
/// take `T*` for "maybe" and `T&` for "surely", and only what is kept needs to be a `Ref`. Following an empty one
/// throws. A header may hold a `Ref` to a type that it only declares.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target(target), handle(target ? target->GetHandle() : Handle{}) {}
    Ref(T& target) : Ref(&target) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get()))
    {}

    T* Get() const { return handle.IsAlive() ? target : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const { return &**this; }

    T& operator*() const
    {
        if (!handle.IsAlive())
            ThrowEmptyReference();
        return *target;
    }

private:
    T* target = nullptr;
    Handle handle;
};

} // namespace tapgrove

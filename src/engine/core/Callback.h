#pragma once

#include "engine/core/Log.h"
#include "engine/core/Object.h"

#include <functional>
#include <utility>

namespace tapgrove {

template <class Signature>
class Callback;

/// A function bound to an owner: `{this, &Shop::Close}` or `{this, [this] { ... }}`. It lapses with its owner.
/// Calling one that is empty or has lapsed does nothing and gives a default result; what it throws is logged.
template <class Result, class... Args>
class Callback<Result(Args...)> {
public:
    Callback() = default;

    Callback(const Object* owner, std::function<Result(Args...)> function)
        : function(std::move(function)), owner(owner ? owner->GetHandle() : Handle{})
    {}

    template <class Owner, class Method>
        requires std::is_member_function_pointer_v<Method>
    Callback(Owner* owner, Method method)
        : Callback(owner, [owner, method](Args... args) -> Result {
              return static_cast<Result>((owner->*method)(std::forward<Args>(args)...));
          })
    {}

    /// For a function that captures only values and `Ref`s, and so has nothing to outlive.
    static Callback Unbound(std::function<Result(Args...)> function)
    {
        Callback callback;
        callback.function = std::move(function);
        callback.bound = false;
        return callback;
    }

    explicit operator bool() const { return function && (!bound || owner.IsAlive()); }
    bool IsOwnedBy(const Object* object) const { return object && owner == object->GetHandle(); }

    Result operator()(Args... args) const
    {
        try {
            if (*this)
                return function(std::forward<Args>(args)...);
        } catch (...) {
            Log::CurrentException();
        }
        return Result();
    }

    /// Empties this callback and gives what it held: `onFinished.Take()()` runs it at most once, and is safe when
    /// the call assigns `onFinished` anew.
    Callback Take() { return std::exchange(*this, {}); }

private:
    std::function<Result(Args...)> function;
    Handle owner;
    bool bound = true;
};

using Action = Callback<void()>;

} // namespace tapgrove

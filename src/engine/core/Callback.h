#pragma once

#include "engine/core/Log.h"
#include "engine/core/Object.h"

#include <functional>
#include <memory>
#include <utility>

namespace tapgrove {

template <class Signature>
class Callback;

/// A function bound to an owner: `{this, &Shop::Close}` or `{this, [this] { ... }}`. It lapses with its owner.
/// Calling one that is empty or has lapsed does nothing and gives a default result; what it throws is logged. The
/// function may replace or destroy the callback that it was called through.
template <class Result, class... Args>
class Callback<Result(Args...)> {
public:
    using Function = std::function<Result(Args...)>;

    Callback() = default;

    Callback(const Object* owner, Function function)
        : function(function ? std::make_shared<Function>(std::move(function)) : nullptr),
          owner(owner ? owner->GetHandle() : Handle{})
    {}

    template <class Owner, class Method>
        requires std::is_member_function_pointer_v<Method>
    Callback(Owner* owner, Method method)
        : Callback(owner, [owner, method](Args... args) -> Result {
              return static_cast<Result>((owner->*method)(std::forward<Args>(args)...));
          })
    {}

    /// For a function that captures only values and `Ref`s, and so has nothing to outlive.
    static Callback Unbound(Function function)
    {
        Callback callback(nullptr, std::move(function));
        callback.bound = false;
        return callback;
    }

    explicit operator bool() const { return function && (!bound || owner.IsAlive()); }
    bool IsOwnedBy(const Object* object) const { return object && owner == object->GetHandle(); }

    Result operator()(Args... args) const
    {
        try {
            if (const std::shared_ptr<Function> held = *this ? function : nullptr)
                return (*held)(std::forward<Args>(args)...);
        } catch (...) {
            Log::CurrentException();
        }
        return Result();
    }

    /// Empties this callback and gives what it held: `onFinished.Take()()` runs it at most once, and keeps what the
    /// call assigns to `onFinished`.
    Callback Take() { return std::exchange(*this, {}); }

private:
    std::shared_ptr<Function> function;
    Handle owner;
    bool bound = true;
};

using Action = Callback<void()>;

} // namespace tapgrove

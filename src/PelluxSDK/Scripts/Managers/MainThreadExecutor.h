#pragma once

#include "PelluxSDK/Scripts/Patterns/SdkMonoSingleton.h"
#include "engine/core/Event.h"

namespace tapgrove::Pellux {

/// Hands actions from any thread to the main thread. They run in order at this component's next update; one that
/// fails is logged, and one whose owner is gone is skipped.
///
/// Binding an action reads its owner, which only the main thread may do: bind it there, and give the worker a copy or
/// a `Relay`.
class MainThreadExecutor : public SdkMonoSingleton<MainThreadExecutor> {
public:
    /// Makes the queue, on the main thread, before any other thread can need it.
    static void OpenQueue();

    static void Execute(Action action);
    /// Queues a call to the listeners that the event now has; nothing for null.
    static void Invoke(const Event<>* eventParam);

    /// A function that any thread may call, to have `owner->method` run on the main thread with the same arguments.
    template <class Owner, class... Args>
    static auto Relay(Owner* owner, void (Owner::*method)(Args...))
    {
        return [callback = Callback<void(Args...)>(owner, method)](std::decay_t<Args>... args) {
            Execute(Action::Unbound([callback, args...] { callback(args...); }));
        };
    }

    void OnUpdate() override;
};

} // namespace tapgrove::Pellux

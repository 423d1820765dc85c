#pragma once

#include "engine/core/Callback.h"

#include <algorithm>
#include <vector>

namespace tapgrove {

/// A list of listeners, each of which lapses with its owner. A static event (`static inline Event<int> Changed;`)
/// therefore needs no reset when the app ends, as long as its listeners are bound.
template <class... Args>
class Event {
public:
    using Listener = Callback<void(Args...)>;

    void Add(Listener listener)
    {
        std::erase_if(listeners, [](const Listener& other) { return !other; });
        listeners.push_back(std::move(listener));
    }

    template <class Owner, class Function>
    void Add(Owner* owner, Function function)
    {
        Add(Listener(owner, std::move(function)));
    }

    /// Removes every listener of `owner`.
    void Remove(const Object* owner)
    {
        std::erase_if(listeners, [owner](const Listener& listener) { return listener.IsOwnedBy(owner); });
    }

    void Clear() { listeners.clear(); }

    bool HasListeners() const
    {
        return std::any_of(listeners.begin(), listeners.end(), [](const Listener& each) { return bool(each); });
    }

    /// Calls those who were listening when the call began, in the order they were added.
    void Raise(Args... args) const
    {
        const std::vector<Listener> snapshot = listeners;
        for (const Listener& listener : snapshot)
            listener(args...);
    }

private:
    std::vector<Listener> listeners;
};

} // namespace tapgrove

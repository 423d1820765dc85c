#pragma once

#include "engine/core/Ref.h"

#include <memory>

namespace tapgrove {

/// A reference to a template, by its root object or by one of that object's components; `Instantiate(*it)` makes a
/// copy. Authored as the file's name under `templates/`, such as "units/Lumberjack".
template <class T>
struct Template : Ref<T> {
    using Ref<T>::Ref;
};

/// A definition that many share. Authored as the file's name under `data/`, such as "weapons/FruitKnife" (the same
/// name always gives the same pointer), or written out in place.
template <class T>
using Asset = std::shared_ptr<const T>;

/// An authored value of some subclass of `Base`: {"type": "Subclass", ...its fields}. See `Types::AddKinds`.
template <class Base>
class Polymorphic {
public:
    Polymorphic() = default;

    template <std::derived_from<Base> Kind>
    Polymorphic(Kind kind)
        : value(std::make_shared<const Kind>(std::move(kind))), clone([](const Base& source) -> std::unique_ptr<Base> {
              return std::make_unique<Kind>(static_cast<const Kind&>(source));
          })
    {}

    explicit operator bool() const { return value != nullptr; }
    const Base* Get() const { return value.get(); }
    const Base* operator->() const { return value.get(); }
    const Base& operator*() const { return *value; }

    /// A copy that may be changed; null when there is no value.
    std::unique_ptr<Base> Clone() const { return value ? clone(*value) : nullptr; }

private:
    std::shared_ptr<const Base> value;
    std::unique_ptr<Base> (*clone)(const Base&) = nullptr;
};

} // namespace tapgrove

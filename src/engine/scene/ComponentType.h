#pragma once

#include "engine/content/FieldList.h"
#include "engine/core/Names.h"

#include <cstddef>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

namespace tapgrove {

class Component;

/// What the engine knows of one component class: how to make one, its authored fields and which steps it has.
class ComponentType {
public:
    template <class T>
    static const ComponentType& Of()
    {
        using InheritedStep = void (Component::*)();
        static const ComponentType type(
            TypeName(typeid(T)), T::ExecutionOrder, !std::is_same_v<decltype(&T::OnUpdate), InheritedStep>,
            !std::is_same_v<decltype(&T::OnLateUpdate), InheritedStep>, []() -> Component* { return new T(); },
            FieldsOf<T>());
        return type;
    }

    /// `component` must be of exactly this type.
    template <class T>
    T* Cast(Component* component) const
    {
        static const std::size_t target = NextCastTarget();
        char* const address = reinterpret_cast<char*>(component);
        if (target >= offsets.size() || offsets[target] == Unknown) [[unlikely]]
            Learn(target, address, dynamic_cast<T*>(component));
        return offsets[target] == Unrelated ? nullptr : reinterpret_cast<T*>(address + offsets[target]);
    }

    const std::string name;
    /// Types are numbered from 0 as they are first used.
    const std::size_t index;
    const int executionOrder;
    const bool hasUpdate;
    const bool hasLateUpdate;
    Component* (*const create)();
    /// They apply to the address of the whole component, `dynamic_cast<void*>(component)`.
    const FieldList& fields;

private:
    static constexpr std::ptrdiff_t Unknown = std::numeric_limits<std::ptrdiff_t>::max();
    static constexpr std::ptrdiff_t Unrelated = Unknown - 1;

    ComponentType(std::string name, int executionOrder, bool hasUpdate, bool hasLateUpdate, Component* (*create)(),
                  const FieldList& fields);

    static std::size_t NextCastTarget();
    void Learn(std::size_t target, const char* address, const void* cast) const;

    /// For each class that was asked for, where it lies within a component of this type.
    mutable std::vector<std::ptrdiff_t> offsets;
};

} // namespace tapgrove

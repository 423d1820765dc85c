#pragma once

#include "engine/core/AppLocal.h"

#include <vector>

namespace tapgrove {

/// The enabled components of one class, for work that is done every frame and must not search. A component adds itself
/// in `OnEnable` and removes itself in `OnDisable`.
template <class T>
class EnabledList {
public:
    static std::vector<T*>& All() { return AppLocal<EnabledList>().components; }
    static void Add(T* component) { All().push_back(component); }
    static void Remove(T* component) { std::erase(All(), component); }

private:
    std::vector<T*> components;
};

} // namespace tapgrove

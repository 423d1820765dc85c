#pragma once

#include "engine/core/Event.h"
#include "engine/scene/SceneObject.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tapgrove {

/// Where a copy is put before its creation steps run. What is left out is taken from the source's local pose.
struct Placement {
    SceneObject* parent = nullptr;
    /// In world space.
    std::optional<Vec2> position;
    std::optional<float> rotation;
};

/// Copies a template or a live object with all below it. The copy has the source's name, and its authored fields as
/// they now stand, with inner references re-pointed. If it is active, its creation and enable steps have run when the
/// call returns.
SceneObject& Instantiate(const SceneObject& source, const Placement& placement = {});
Component& InstantiateOwnerOf(const Component& source, const Placement& placement);

/// Copies the component's whole object and gives the component's counterpart.
template <std::derived_from<Component> T>
T& Instantiate(const T& source, const Placement& placement = {})
{
    return static_cast<T&>(InstantiateOwnerOf(source, placement));
}

/// Loading scenes and searching the loaded one. Searches give their results in creation order and never see
/// templates or doomed objects.
namespace Scene {

/// Replaces the scene at the end of the frame. An unknown scene is refused with an error, and the result is false.
bool Load(std::string_view name);
/// By its place in `project.json`.
bool Load(int index);

const std::string& Name();
/// -1 before the first scene.
int Index();
/// True while the old scene's objects are destroyed, for a load or because the app ends.
bool IsUnloading();

/// Raised with the scene's name, after its objects' creation steps and before their first-frame steps.
Event<const std::string&>& Loaded();

const std::vector<SceneObject*>& Roots();
/// The first active object of that name.
SceneObject* FindObject(std::string_view name);
/// The active objects with a tag. Throws `std::invalid_argument` for a tag that `project.json` does not define.
std::vector<SceneObject*> FindWithTag(std::string_view tag);

/// The components of every type that `matches`, which is asked about one component of each type.
std::vector<Component*> FindComponents(bool (*matches)(Component&), Search search);

template <class T>
std::vector<T*> FindAll(Search search = Search::Active)
{
    std::vector<T*> all;
    for (Component* component : FindComponents([](Component& each) { return each.As<T>() != nullptr; }, search))
        all.push_back(component->As<T>());
    return all;
}

template <class T>
T* Find(Search search = Search::Active)
{
    const std::vector<T*> all = FindAll<T>(search);
    return all.empty() ? nullptr : all.front();
}

} // namespace Scene
} // namespace tapgrove

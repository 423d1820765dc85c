/*
 * Puts copies of objects into the current world and passes scene loading and searching on to it. A
 * copy is parented and posed before it enters the world, so its creation steps already see where
 * it stands. A load is only requested here and carried out later. Scene names, scene numbers and
 * tags are checked against the project's data before the world is asked.
 */
#include "engine/scene/Scene.h"

#include "engine/content/Content.h"
#include "engine/scene/World.h"

#include <algorithm>

namespace tapgrove {

SceneObject& Instantiate(const SceneObject& source, const Placement& placement)
{
    World& world = World::Current();
    SceneObject& copy = world.Copy(source);
    // The parent goes first, because the position and rotation are in world space and are
    // converted through it.
    copy.SetParent(placement.parent);
    if (placement.position)
        copy.SetPosition(*placement.position);
    if (placement.rotation)
        copy.SetRotation(*placement.rotation);
    world.Enter({&copy});
    return copy;
}

Component& InstantiateOwnerOf(const Component& source, const Placement& placement)
{
    const auto& siblings = source.Owner().Components();
    const auto place =
        std::find_if(siblings.begin(), siblings.end(), [&](const auto& c) { return c.get() == &source; });
    // Relies on the copy holding its components in the source's order: the source's third
    // component has index 2, and so has its counterpart.
    const auto index = static_cast<std::size_t>(place - siblings.begin());
    return *Instantiate(source.Owner(), placement).Components()[index];
}

namespace Scene {

bool Load(std::string_view name)
{
    const auto& scenes = Content::GetProject().scenes;
    const auto found = std::find(scenes.begin(), scenes.end(), name);
    if (found != scenes.end())
        return Load(static_cast<int>(found - scenes.begin()));
    Log::Error("There is no scene named \"{}\".", name);
    return false;
}

bool Load(int index)
{
    // With three scenes, 0 to 2 pass and 3 is refused. The signed size lets a negative index
    // compare correctly.
    if (index < 0 || index >= std::ssize(Content::GetProject().scenes)) {
        Log::Error("There is no scene number {}.", index);
        return false;
    }
    World::Current().RequestScene(index);
    return true;
}

const std::string& Name()
{
    return World::Current().SceneName();
}

int Index()
{
    return World::Current().SceneIndex();
}

bool IsUnloading()
{
    return World::Current().IsUnloading();
}

Event<const std::string&>& Loaded()
{
    return World::Current().sceneLoaded;
}

const std::vector<SceneObject*>& Roots()
{
    return World::Current().Roots();
}

SceneObject* FindObject(std::string_view name)
{
    return World::Current().FindObject(name);
}

std::vector<SceneObject*> FindWithTag(std::string_view tag)
{
    const auto& tags = Content::GetProject().tags;
    if (std::find(tags.begin(), tags.end(), tag) == tags.end())
        throw std::invalid_argument(fmt::format("The project has no tag \"{}\".", tag));
    return World::Current().FindWithTag(tag);
}

std::vector<Component*> FindComponents(bool (*matches)(Component&), Search search)
{
    return World::Current().FindComponents(matches, search);
}

} // namespace Scene
} // namespace tapgrove

// The world's objects: building, copying and finding them.

#include "engine/content/Fields.h"
#include "engine/scene/World.h"

#include <algorithm>

namespace tapgrove {
namespace {

// Sorts by id, so that a result does not depend on when its members entered the scene or which
// list they came from.
template <class T>
void SortByCreation(std::vector<T*>& list)
{
    std::sort(list.begin(), list.end(), [](const T* a, const T* b) { return a->Id() < b->Id(); });
}

bool IsFindable(const SceneObject& object)
{
    return object.IsActive() && !object.IsDoomed();
}

} // namespace

// Sets up only ownership and the parent link; the scene's lists learn of the object in Register.
// The map holds pointers, so the returned reference stays good while the map grows.
SceneObject& World::NewObject(std::string name, SceneObject* parent, bool active)
{
    std::unique_ptr<SceneObject> object(new SceneObject(std::move(name)));
    object->activeSelf = active;
    object->Link(parent);
    const int id = object->Id();
    return *owned.emplace(id, std::move(object)).first->second;
}

Component& World::Attach(SceneObject& object, const ComponentType& type, bool enabled)
{
    Component& component = *object.components.emplace_back(type.create());
    component.owner = &object;
    component.type = &type;
    component.enabled = enabled;
    // Outside the scene nothing is listed yet: Register takes up all the components when their
    // object enters.
    if (object.inScene)
        Register(component);
    if (object.doomed)
        Doom(component);
    return component;
}

SceneObject& World::Copy(const SceneObject& source)
{
    // Repointing waits until the whole tree is copied: a field in the first child may refer to the
    // second, which has no twin before then.
    Remap remap;
    SceneObject& copy = CopyTree(source, nullptr, remap);
    copy.ForEachInTree([&](const SceneObject& object) {
        for (const auto& component : object.components)
            component->type->fields.Repoint(dynamic_cast<void*>(component.get()), remap);
    });
    return copy;
}

SceneObject& World::CopyTree(const SceneObject& source, SceneObject* parent, Remap& remap)
{
    SceneObject& copy = NewObject(source.name, parent, source.activeSelf);
    copy.tag = source.tag;
    copy.layer = source.layer;
    copy.CopyGeometry(source);
    remap.Add(source, copy);
    for (const auto& component : source.components) {
        Component& twin = Attach(copy, *component->type, component->enabled);
        // This cast to a void pointer gives the start of the complete object, which may differ
        // from the address of its Component base.
        twin.type->fields.Assign(dynamic_cast<void*>(&twin), dynamic_cast<const void*>(component.get()));
        remap.Add(*component, twin);
    }
    for (const SceneObject* child : source.children) {
        // A living source leaves out its doomed children, while a source that is itself doomed is
        // copied along with them.
        if (child->doomed == source.doomed)
            CopyTree(*child, &copy, remap);
    }
    return copy;
}

void World::Discard(SceneObject& tree)
{
    // The children go first, as freeing the parent also frees the list walked here. The scene's
    // lists are not touched, so a tree that had entered would leave dangling pointers in them.
    for (SceneObject* child : tree.children)
        Discard(*child);
    owned.erase(tree.Id());
}

void World::Register(SceneObject& object)
{
    object.inScene = true;
    objects.push_back(&object);
    if (!object.parent)
        roots.push_back(&object);
    if (!object.tag.empty())
        objectsByTag[object.tag].push_back(&object);
    for (const auto& component : object.components)
        Register(*component);
}

void World::Register(Component& component)
{
    const std::size_t type = component.type->index;
    // Indices may come in any order: with three lists, index 5 makes six and leaves lists 3 and 4
    // empty.
    if (type >= componentsByType.size())
        componentsByType.resize(type + 1);
    componentsByType[type].push_back(&component);
}

void World::SetParent(SceneObject& object, SceneObject* parent)
{
    if (!object.inScene)
        return object.Link(parent);

    // This reads the old parent, so it must come before Link. A root that stays a root moves to
    // the end of the list.
    if (!object.parent)
        std::erase(roots, &object);
    if (!parent)
        roots.push_back(&object);
    object.Link(parent);
    if (parent && parent->doomed)
        Doom(object);
    RefreshActivity(object);
}

void World::SetTag(SceneObject& object, std::string tag)
{
    // The index holds only tagged objects in the scene. The old tag is the key to the entry, so
    // the entry goes before the tag is overwritten.
    if (object.inScene && !object.tag.empty())
        std::erase(objectsByTag[object.tag], &object);
    if (object.inScene && !tag.empty())
        objectsByTag[tag].push_back(&object);
    object.tag = std::move(tag);
}

SceneObject* World::FindObject(std::string_view name) const
{
    const auto found = std::find_if(objects.begin(), objects.end(), [name](const SceneObject* object) {
        return object->name == name && IsFindable(*object);
    });
    return found == objects.end() ? nullptr : *found;
}

std::vector<SceneObject*> World::FindWithTag(std::string_view tag) const
{
    const auto tagged = objectsByTag.find(tag);
    if (tagged == objectsByTag.end())
        return {};
    std::vector<SceneObject*> found = tagged->second;
    std::erase_if(found, [](const SceneObject* object) { return !IsFindable(*object); });
    SortByCreation(found);
    return found;
}

std::vector<Component*> World::FindComponents(bool (*matches)(Component&), Search search) const
{
    std::vector<Component*> found;
    for (const auto& ofType : componentsByType) {
        // A list holds components of one type, so its first one answers for the rest.
        if (ofType.empty() || !matches(*ofType.front()))
            continue;
        std::copy_if(ofType.begin(), ofType.end(), std::back_inserter(found), [search](const Component* component) {
            return !component->doomed && (component->owner->active || search == Search::All);
        });
    }
    SortByCreation(found);
    return found;
}

} // namespace tapgrove

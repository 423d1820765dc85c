/*
 * Changes the tree and the state of its nodes, and leaves to the world what has to run component
 * steps. Creating, activating, tagging and destroying all end in a call to the current world. Link
 * keeps the two sides of the parent relation in step: the child's pointer and the parent's list.
 */
#include "engine/scene/SceneObject.h"

#include "engine/core/Time.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <stdexcept>

namespace tapgrove {

SceneObject& SceneObject::Create(std::string name, SceneObject* parent, bool active)
{
    World& world = World::Current();
    SceneObject& object = world.NewObject(std::move(name), parent, active);
    world.Enter({&object});
    return object;
}

std::string SceneObject::Path() const
{
    return parent ? parent->Path() + '/' + name : name;
}

void SceneObject::SetTag(std::string value)
{
    World::Current().SetTag(*this, std::move(value));
}

void SceneObject::SetActive(bool value)
{
    // Only a change of the object's own flag reaches the world. Under an inactive parent even that
    // runs no steps, as the object stays inactive.
    if (std::exchange(activeSelf, value) != value)
        World::Current().RefreshActivity(*this);
}

void SceneObject::Destroy()
{
    World::Current().Doom(*this);
}

void SceneObject::DestroyAfter(float seconds)
{
    World::Current().DoomAt(*this, Time::Now() + seconds);
}

void SceneObject::KeepAcrossScenes()
{
    // Unloading a scene looks at the flag on roots only, so the object has to become one.
    SetParent(nullptr, Keep::World);
    keptAcrossScenes = true;
}

void SceneObject::SetParent(SceneObject* newParent, Keep keep)
{
    if (newParent == parent)
        return;
    // A ring in the tree would make the recursive walks up and down it endless.
    if (newParent && newParent->IsWithin(*this))
        throw std::invalid_argument(Path() + " cannot become a child of itself.");
    if (keep == Keep::Local)
        return World::Current().SetParent(*this, newParent);

    // Read before the move, because these values come from the chain of parents and would differ
    // after it.
    const Vec2 position = Position();
    const float rotation = Rotation();
    const Vec2 size = Size();
    const Vec2 scale = WorldScale();
    const Vec2 parentScale = newParent ? newParent->WorldScale() : Vec2{1};
    World::Current().SetParent(*this, newParent);
    SetSize(size);
    SetPosition(position);
    SetRotation(rotation);
    // A parent scale of 0 cannot be divided out, so the local scale then stays as it is. Otherwise
    // a world scale of 2 under a parent of scale 4 gives 0.5.
    if (parentScale.x != 0 && parentScale.y != 0)
        SetLocalScale(scale / parentScale);
}

void SceneObject::Link(SceneObject* newParent)
{
    if (parent)
        std::erase(parent->children, this);
    parent = newParent;
    if (parent)
        parent->children.push_back(this);
    Invalidate();
}

int SceneObject::SiblingIndex() const
{
    if (!parent)
        return 0;
    const auto& siblings = parent->children;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index)
{
    if (!parent)
        return;
    auto& siblings = parent->children;
    std::erase(siblings, this);
    // The object is already out of the list, so the upper bound is the place after its last
    // sibling: among four children, 3 or more puts it last.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
}

void SceneObject::MoveToFront()
{
    SetSiblingIndex(std::numeric_limits<int>::max());
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const
{
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

SceneObject* SceneObject::FindChild(std::string_view path) const
{
    const std::size_t slash = path.find('/');
    for (SceneObject* child : children) {
        // A live object skips doomed children, while a doomed one can still reach those that go
        // with it. The first match decides, and a later sibling of the same name is not tried.
        if (child->name == path.substr(0, slash) && child->doomed == doomed)
            return slash == std::string_view::npos ? child : child->FindChild(path.substr(slash + 1));
    }
    return nullptr;
}

Component& SceneObject::AddAndWake(const ComponentType& type)
{
    World& world = World::Current();
    Component& component = world.Attach(*this, type, true);
    // With an inactive owner no step runs here, and creation waits until the owner becomes active.
    world.RefreshActivity(component);
    return component;
}

} // namespace tapgrove

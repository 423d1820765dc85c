#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tapgrove {

/// Whether a search also looks at inactive objects.
enum class Search { Active, All };

/// What stays as it is when an object gets a new parent.
enum class Keep { Local, World };

/// A named node of the scene tree, which owns its children and its components.
class SceneObject final : public Object, public Transform {
public:
    /// A new, empty object in the scene.
    static SceneObject& Create(std::string name, SceneObject* parent = nullptr, bool active = true);

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    /// The names from the root down, joined by slashes.
    std::string Path() const;

    const std::string& Tag() const { return tag; }
    void SetTag(std::string value);
    int Layer() const { return layer; }
    void SetLayer(int value) { layer = value; }

    /// Active itself, and so are all its ancestors. A template never is.
    bool IsActive() const { return active; }
    bool IsActiveSelf() const { return activeSelf; }
    /// Runs the creation, enable or disable steps that follow from it before it returns. Deactivating stops routines.
    void SetActive(bool value);

    /// Destroys the object and all below it at the end of the frame. Until then references to it still hold, but no
    /// search finds it and it gets no further first-frame or per-frame step.
    void Destroy();
    /// The same after some seconds of game time.
    void DestroyAfter(float seconds);
    bool IsDoomed() const { return doomed; }

    /// Makes the object a root that survives scene loads.
    void KeepAcrossScenes();

    /// A null parent makes the object a root. It becomes the last of its new siblings.
    void SetParent(SceneObject* newParent, Keep keep = Keep::Local);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void MoveToBack() { SetSiblingIndex(0); }
    void MoveToFront();
    /// True for the object itself too.
    bool IsWithin(const SceneObject& ancestor) const;
    /// A direct child by name, or one further down by a path such as "Body/Head".
    SceneObject* FindChild(std::string_view path) const;

    /// Calls `visit(SceneObject&)` on this object and all below it, parents first. It must not change the tree.
    template <class Visit>
    void ForEachInTree(Visit&& visit)
    {
        visit(*this);
        for (SceneObject* child : children)
            child->ForEachInTree(visit);
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    /// On an active object the component's creation and enable steps run before the call returns.
    template <class T>
    T& Add()
    {
        return static_cast<T&>(AddAndWake(ComponentType::Of<T>()));
    }

    /// The first component that is a `T`, which may be a base class or an interface.
    template <class T>
    T* Get() const
    {
        for (const auto& component : components) {
            if (T* found = component->As<T>())
                return found;
        }
        return nullptr;
    }

    template <class T>
    T& GetOrAdd()
    {
        T* found = Get<T>();
        return found ? *found : Add<T>();
    }

    /// Looks at this object first, then at its ancestors.
    template <class T>
    T* GetInParents() const
    {
        T* found = Get<T>();
        return found || !parent ? found : parent->GetInParents<T>();
    }

    /// Looks at this object first, then depth first below it.
    template <class T>
    T* GetInChildren(Search search = Search::All) const
    {
        T* found = Get<T>();
        for (auto child = children.begin(); !found && child != children.end(); ++child) {
            if ((*child)->activeSelf || search == Search::All)
                found = (*child)->GetInChildren<T>(search);
        }
        return found;
    }

    template <class T>
    std::vector<T*> GetAllInChildren(Search search = Search::All)
    {
        std::vector<T*> all;
        ForEachInTree([&](const SceneObject& object) {
            for (const auto& component : object.components) {
                T* found = component->As<T>();
                if (found && (object.active || search == Search::All))
                    all.push_back(found);
            }
        });
        return all;
    }

private:
    friend class World;

    explicit SceneObject(std::string name) : name(std::move(name)) {}

    Component& AddAndWake(const ComponentType& type);
    void Link(SceneObject* newParent);

    std::string name;
    std::string tag;
    int layer = 0;
    bool activeSelf = true;
    bool active = false;
    bool inScene = false;
    bool doomed = false;
    bool keptAcrossScenes = false;
    std::vector<std::unique_ptr<Component>> components;
};

} // namespace tapgrove

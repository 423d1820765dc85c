#pragma once

#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"

#include <map>
#include <memory>
#include <optional>
#include <unordered_map>

namespace tapgrove {

/// Owns every object and runs their steps. The engine calls its phases once a frame; everyone else goes through
/// `Scene`, `SceneObject` and `Component`.
class World {
public:
    static World& Current();

    // The phases of a frame, in order.
    void RunStartSteps();
    void RunUpdates();
    void RunRoutines() { scheduler.ResumeDue(); }
    void RunLateUpdates();
    void RunDestruction();
    void RunSceneLoad();

    /// Destroys every object, also those kept across scenes.
    void Shutdown();

    // Building a tree. It stays outside the scene, as templates do for good, until it enters.
    SceneObject& NewObject(std::string name, SceneObject* parent, bool active);
    Component& Attach(SceneObject& object, const ComponentType& type, bool enabled);
    SceneObject& Copy(const SceneObject& source);
    /// Puts trees into the scene, then runs their creation and enable steps.
    void Enter(const std::vector<SceneObject*>& trees);
    /// Frees a tree that never entered.
    void Discard(SceneObject& tree);

    // What objects and components ask of the world.
    void SetParent(SceneObject& object, SceneObject* parent);
    void SetTag(SceneObject& object, std::string tag);
    /// Brings the components in line with their objects' and their own flags.
    void RefreshActivity(SceneObject& object);
    void RefreshActivity(Component& component);
    void Doom(SceneObject& object);
    void DoomAt(SceneObject& object, double gameTime);
    Scheduler& Routines() { return scheduler; }

    const std::vector<SceneObject*>& Roots() const { return roots; }
    SceneObject* FindObject(std::string_view name) const;
    std::vector<SceneObject*> FindWithTag(std::string_view tag) const;
    std::vector<Component*> FindComponents(bool (*matches)(Component&), Search search) const;

    void RequestScene(int index) { requestedScene = index; }
    int SceneIndex() const { return sceneIndex; }
    const std::string& SceneName() const { return sceneName; }
    bool IsUnloading() const { return unloading; }
    Event<const std::string&> sceneLoaded;

private:
    struct TimedDoom {
        Ref<SceneObject> object;
        double time;
    };

    void Register(SceneObject& object);
    void Register(Component& component);
    static void PropagateActivity(SceneObject& object, std::vector<Component*>& affected);
    void RefreshInOrder(std::vector<Component*>& components);
    static void Create(Component& component);
    SceneObject& CopyTree(const SceneObject& source, SceneObject* parent, Remap& remap);
    void Doom(Component& component);
    void Unload(bool keptToo);
    void RunFarewellSteps();
    void FreeDoomed();

    std::unordered_map<int, std::unique_ptr<SceneObject>> owned;
    std::vector<SceneObject*> roots;

    // What is in the scene.
    std::vector<SceneObject*> objects;
    std::map<std::string, std::vector<SceneObject*>, std::less<>> objectsByTag;
    std::vector<std::vector<Component*>> componentsByType;

    std::vector<Ref<Component>> awaitingStart;
    std::vector<Component*> updates;
    std::vector<Component*> lateUpdates;

    std::vector<SceneObject*> doomedObjects;
    std::vector<Component*> doomedComponents;
    std::vector<TimedDoom> timedDooms;

    Scheduler scheduler;
    std::optional<int> requestedScene;
    int sceneIndex = -1;
    std::string sceneName;
    bool unloading = false;
};

} // namespace tapgrove

/*
 * Runs the life of objects and components, from entering the scene to being freed. Entering
 * objects are registered, their activity is worked out down the tree, and the affected components
 * are created and enabled in execution order. First-frame steps follow, and only then do
 * components join the per-frame lists. Destroying marks and queues; RunDestruction later runs the
 * farewell steps and frees the memory. Since a step may create, disable or doom others, flags are
 * set before a step runs and checked again before the next.
 */
#include "engine/scene/World.h"

#include "engine/content/Content.h"
#include "engine/core/AppLocal.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace tapgrove {
namespace {

// The id settles ties, because std::sort does not keep the order of equal elements.
bool RunsBefore(const Component* a, const Component* b)
{
    return std::pair(a->Type().executionOrder, a->Id()) < std::pair(b->Type().executionOrder, b->Id());
}

void InsertInOrder(std::vector<Component*>& list, Component& component)
{
    // The binary search needs a list that is already sorted, and inserting at the place it finds
    // keeps it so.
    list.insert(std::upper_bound(list.begin(), list.end(), &component, RunsBefore), &component);
}

void RunStep(Component& component, void (Component::*step)())
{
    Log::Guarded([&] { (component.*step)(); });
}

template <class T>
void EraseDoomed(std::vector<T>& list)
{
    std::erase_if(list, [](const T& item) { return item->IsDoomed(); });
}

} // namespace

World& World::Current()
{
    return AppLocal<World>();
}

void World::RunStartSteps()
{
    // A first-frame step may create objects, which then start in the same frame.
    while (!awaitingStart.empty()) {
        std::vector<Component*> batch(awaitingStart.begin(), awaitingStart.end());
        // Emptied before any step runs, so that components enabled by these steps gather for the
        // next pass.
        awaitingStart.clear();
        // A component that was freed while it waited reads as null.
        std::erase(batch, nullptr);
        std::sort(batch.begin(), batch.end(), RunsBefore);
        for (Component* component : batch) {
            // An earlier step of the batch may have disabled or doomed the component, and one that
            // was enabled twice before its start is listed twice. A disabled one is not marked as
            // started, so it is queued again when it is next enabled.
            if (!component->running || component->doomed || std::exchange(component->started, true))
                continue;
            if (component->type->hasUpdate)
                InsertInOrder(updates, *component);
            if (component->type->hasLateUpdate)
                InsertInOrder(lateUpdates, *component);
            RunStep(*component, &Component::OnStart);
        }
    }
}

void World::RunUpdates()
{
    // Creating, enabling or dooming in a step leaves this list alone: components join it in
    // RunStartSteps and leave it in FreeDoomed. Disabled ones stay in it and are passed over.
    for (Component* component : updates) {
        if (component->running && !component->doomed)
            RunStep(*component, &Component::OnUpdate);
    }
}

void World::RunLateUpdates()
{
    for (Component* component : lateUpdates) {
        if (component->running && !component->doomed)
            RunStep(*component, &Component::OnLateUpdate);
    }
}

void World::RunDestruction()
{
    // An entry goes once its object is doomed, here or in another way, or no longer exists.
    std::erase_if(timedDooms, [this](const TimedDoom& timed) {
        if (timed.object && Time::Now() >= timed.time)
            Doom(*timed.object);
        return !timed.object || timed.object->doomed;
    });
    if (doomedObjects.empty())
        return;
    RunFarewellSteps();
    FreeDoomed();
}

void World::RunSceneLoad()
{
    if (!requestedScene)
        return;
    const int index = *requestedScene;
    // Cleared before the load, so that a request made by one of the steps below is kept for a
    // later call.
    requestedScene.reset();
    const std::string& name = Content::GetProject().scenes[static_cast<std::size_t>(index)];

    // Built before the old one goes, so that a scene with a fault leaves the current one in place.
    std::vector<SceneObject*> trees;
    try {
        trees = Content::BuildScene(name);
    } catch (const ContentError& error) {
        return Log::Error("The scene \"{}\" cannot be loaded. {}", name, error.what());
    }

    Unload(false);
    sceneIndex = index;
    sceneName = name;
    Enter(trees);
    sceneLoaded.Raise(name);
    RunStartSteps();
}

void World::Shutdown()
{
    Unload(true);
}

void World::Unload(bool keptToo)
{
    const auto goes = [keptToo](const SceneObject* root) { return keptToo || !root->keptAcrossScenes; };
    unloading = true;
    // Again and again, because a destruction step may create objects.
    while (std::any_of(roots.begin(), roots.end(), goes)) {
        // Doom only marks and queues, so the list of roots does not change under this loop.
        // RunDestruction takes them out of it.
        for (SceneObject* root : roots) {
            if (goes(root))
                Doom(*root);
        }
        RunDestruction();
    }
    unloading = false;
}

void World::Enter(const std::vector<SceneObject*>& trees)
{
    // Gathered over all the trees, so that the execution order holds between them and not only
    // within each.
    std::vector<Component*> affected;
    for (SceneObject* tree : trees) {
        tree->ForEachInTree([this](SceneObject& object) { Register(object); });
        // The walk that doomed the parent is over and will not reach this tree. Registering comes
        // first, as Doom refuses an object that is not in the scene.
        if (tree->parent && tree->parent->doomed)
            Doom(*tree);
        PropagateActivity(*tree, affected);
    }
    RefreshInOrder(affected);
}

void World::RefreshActivity(SceneObject& object)
{
    std::vector<Component*> affected;
    PropagateActivity(object, affected);
    RefreshInOrder(affected);
}

void World::PropagateActivity(SceneObject& object, std::vector<Component*>& affected)
{
    const bool active = object.inScene && object.activeSelf && (!object.parent || object.parent->active);
    // When this object's activity stays the same, nothing below it can change because of it, so
    // the walk ends here. The children read the stored value, which is why it is set before the
    // recursion.
    if (std::exchange(object.active, active) == active)
        return;
    for (const auto& component : object.components)
        affected.push_back(component.get());
    for (SceneObject* child : object.children)
        PropagateActivity(*child, affected);
}

void World::RefreshInOrder(std::vector<Component*>& components)
{
    std::sort(components.begin(), components.end(), RunsBefore);
    // Whatever became active is created, even if an earlier step hides it again: a panel that hides itself when it
    // is created can rely on its cards being ready when it is shown.
    std::vector<std::pair<Component*, bool>> changes;
    changes.reserve(components.size());
    for (Component* component : components)
        changes.emplace_back(component, component->owner->active);
    // The recorded flag decides on creation only, and RefreshActivity goes by the present state.
    // If one component's creation step hides another's object, the other is still created but not
    // enabled.
    for (const auto& [component, activated] : changes) {
        if (activated)
            Create(*component);
        RefreshActivity(*component);
    }
}

void World::Create(Component& component)
{
    // Marked before the step runs, so that a step which changes activity cannot have the component
    // created twice.
    if (!component.doomed && !std::exchange(component.created, true))
        RunStep(component, &Component::OnCreate);
}

void World::RefreshActivity(Component& component)
{
    if (component.owner->active)
        Create(component);

    // Asked after the creation step, which may itself have disabled the component or hidden its
    // object.
    if (component.IsActiveAndEnabled() && !component.running && !component.doomed) {
        // Set before the step, so that an enable step which disables its own component finds it
        // running and its disable step follows.
        component.running = true;
        if (!component.started)
            awaitingStart.emplace_back(component);
        RunStep(component, &Component::OnEnable);
    } else if (!component.IsActiveAndEnabled() && component.running) {
        component.running = false;
        RunStep(component, &Component::OnDisable);
    }

    // Disabling a component alone leaves its routines going; they stop when its object becomes
    // inactive.
    if (!component.owner->active)
        scheduler.StopAll(component);
}

void World::Doom(SceneObject& object)
{
    if (!object.inScene)
        throw std::invalid_argument("The template " + object.Path() + " cannot be destroyed.");
    object.ForEachInTree([this](SceneObject& each) {
        // Skips this object only. The walk still goes on to its children, some of which may not be
        // doomed yet.
        if (std::exchange(each.doomed, true))
            return;
        doomedObjects.push_back(&each);
        for (const auto& component : each.components)
            Doom(*component);
    });
}

void World::Doom(Component& component)
{
    if (!std::exchange(component.doomed, true))
        doomedComponents.push_back(&component);
}

void World::DoomAt(SceneObject& object, double gameTime)
{
    timedDooms.push_back({object, gameTime});
}

void World::RunFarewellSteps()
{
    // A step may doom more, which then makes the next batch.
    for (std::size_t done = 0; done < doomedComponents.size();) {
        // A copy, because dooming appends to the queue and may move its storage. If five are
        // queued and their steps doom two more, the next batch holds just those two.
        std::vector<Component*> batch(doomedComponents.begin() + static_cast<std::ptrdiff_t>(done),
                                      doomedComponents.end());
        done = doomedComponents.size();
        std::sort(batch.begin(), batch.end(), RunsBefore);
        // Done before the first disable step, so that the steps see all objects doomed so far as
        // inactive.
        for (SceneObject* object : doomedObjects)
            object->active = false;

        for (Component* component : batch) {
            if (std::exchange(component->running, false))
                RunStep(*component, &Component::OnDisable);
        }
        // Routines end after the disable steps and before the destroy steps, while what they refer
        // to is still there. The second call below catches those that a destroy step started.
        scheduler.StopDoomed();
        for (Component* component : batch) {
            // A component whose object was never active had no creation step, and so gets no
            // destroy step.
            if (component->created)
                RunStep(*component, &Component::OnDestroy);
        }
        scheduler.StopDoomed();
    }
}

void World::FreeDoomed()
{
    // The lists are swept while the doomed objects still exist, because the test reads each
    // object's own flag.
    EraseDoomed(updates);
    EraseDoomed(lateUpdates);
    EraseDoomed(objects);
    EraseDoomed(roots);
    for (auto& [tag, tagged] : objectsByTag)
        EraseDoomed(tagged);

    // Taken out of the members, so that the queues are empty again before anything is freed.
    const std::vector<Component*> components = std::exchange(doomedComponents, {});
    const std::vector<SceneObject*> gone = std::exchange(doomedObjects, {});

    std::vector<bool> swept(componentsByType.size());
    for (Component* component : components) {
        component->Expire();
        // One pass clears a type's list of all its doomed components, so fifty of one type cost a
        // single sweep.
        if (const std::size_t type = component->type->index; !swept[type]) {
            swept[type] = true;
            EraseDoomed(componentsByType[type]);
        }
    }
    for (SceneObject* object : gone) {
        object->Expire();
        // Only the top of a doomed tree has a parent that stays and must forget it. Links inside
        // the tree go with it.
        if (object->parent && !object->parent->doomed)
            object->Link(nullptr);
    }

    // Freed in a loop of its own, because the one above reads the parent's flag, and the parent
    // may be in the same list.
    for (const SceneObject* object : gone)
        owned.erase(object->Id());
}

} // namespace tapgrove

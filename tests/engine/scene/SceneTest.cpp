/*
 * Builds small scenes from JSON and compares the diary with the order in which components should
 * be created, enabled, started and destroyed. Destroying an object and loading a scene are only
 * requested at first and carried out at the end of the frame, so the tests look both before and
 * after a call to Frames. Others check what references point to after a copy, a destruction or a
 * failed load, and how rectangles follow their parents.
 */
#include "engine/scene/Probe.h"

namespace tapgrove {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using SceneTest = OwnContentTest;

struct Sleeper : Component {
    Routine WakeIn(int sceneIndex)
    {
        // The index is a parameter copied into the lambda, so the condition does not depend on the
        // caller's variables.
        co_await Until([sceneIndex] { return Scene::Index() == sceneIndex; });
        Diary::Note("routine");
    }
};

struct Clumsy : Component {
    // Runs ahead of the Probe on the same object, so each note of the Probe shows that the
    // exception just before it did no harm.
    static constexpr int ExecutionOrder = -1;

    static void Trip(const char* step) { throw std::runtime_error(std::string("tripped in ") + step); }
    void OnCreate() override { Trip("create"); }
    void OnEnable() override { Trip("enable"); }
    void OnStart() override { Trip("start"); }
    void OnUpdate() override { Trip("update"); }
    void OnLateUpdate() override { Trip("late"); }
    void OnDisable() override { Trip("disable"); }
    void OnDestroy() override { Trip("destroy"); }
};

TEST_F(SceneTest, StepsRunByExecutionOrderThenByCreation)
{
    Content::Spawn(R"([{"name": "A", "components": {"Probe": {}}}, {"name": "B", "components": {"EarlyProbe": {}}},
                       {"name": "C", "active": false, "components": {"Probe": {}}}])");
    // Each component is created and enabled before the next one's turn. C is inactive, so it is
    // not even created until it is activated.
    EXPECT_THAT(Diary::Take(), ElementsAre("B create", "B enable", "A create", "A enable"));
    Frames(2);
    // Start waits for the first frame and does not come again in the second.
    EXPECT_THAT(Diary::Take(), ElementsAre("B start", "A start"));

    Scene::FindAll<Probe>(Search::All).back()->Owner().SetActive(true);
    EXPECT_THAT(Diary::Take(), ElementsAre("C create", "C enable"));
}

TEST_F(SceneTest, WhatAPanelHidesAtItsCreationIsStillCreated)
{
    Content::Spawn(R"({"name": "Panel", "components": {"Probe": {"hidesItself": true}},
                       "children": [{"name": "Card", "components": {"Probe": {}}}]})");
    // The child is created although its parent went inactive in between, but neither of them is
    // enabled.
    EXPECT_THAT(Diary::Take(), ElementsAre("Panel create", "Card create"));
}

TEST_F(SceneTest, DestructionWaitsForTheFrameEndAndThenEmptiesEverythingBound)
{
    const Ref<SceneObject> tree =
        Content::Spawn(R"({"name": "A", "tag": "Tree", "children": [{"name": "B", "components": {"Probe": {}}}]})");
    const Ref<Probe> probe = tree->GetInChildren<Probe>();
    Event<> event;
    event.Add(probe.Get(), [] { Diary::Note("heard"); });
    Diary::Take();

    tree->Destroy();
    // Until the frame ends the references still hold, but searches no longer find the object.
    EXPECT_TRUE(probe);
    EXPECT_THAT(Scene::FindWithTag("Tree"), IsEmpty());
    EXPECT_FALSE(Scene::Find<Probe>());
    Frames();
    // The listener was bound to the probe and went with it, so "heard" must not appear.
    event.Raise();
    EXPECT_THAT(Diary::Take(), ElementsAre("B disable", "B destroy"));

    // The freed slots are used again, and the old references stay empty.
    SceneObject::Create("New").Add<Probe>();
    // The new object may sit in the same slot, so a reference has to tell the slot's present owner
    // from its former one. Using an empty reference throws.
    EXPECT_FALSE(tree || probe);
    EXPECT_THROW(probe->Owner(), std::logic_error);
}

TEST_F(SceneTest, AStepThatThrowsIsLoggedAndTheOthersStillRun)
{
    Types::AddComponents<Clumsy>();
    const Ref<SceneObject> object = Content::Spawn(R"({"name": "A", "components": {"Clumsy": {}, "Probe": {}}})");
    // After 29 frames, 0.483 seconds have passed, and after 30 it is 0.5, so the object goes in
    // the thirtieth.
    object->DestroyAfter(0.49f);
    Frames(29);
    EXPECT_THAT(Diary::Take(), ElementsAre("A create", "A enable", "A start"));
    Frames();
    EXPECT_THAT(Diary::Take(), ElementsAre("A disable", "A destroy"));
    EXPECT_FALSE(object);
    for (const std::string step : {"create", "enable", "start", "update", "late", "disable", "destroy"})
        EXPECT_TRUE(TakeError("tripped in " + step)) << step;
}

TEST_F(SceneTest, ACopyTakesTheFieldsAsTheyStandWithInnerReferencesRepointed)
{
    SceneObject& source = Content::Spawn(R"([
        {"name": "Source", "components": {"Probe": {"other": "Inner", "others": ["Inner", "Outside"]}},
         "children": [{"name": "Inner", "components": {"Probe": {}}}]},
        {"name": "Outside"}])");
    // Changed after spawning, so the copy can have the 4 only from the live component and not from
    // the JSON.
    source.Get<Probe>()->number = 4;

    const Probe& copy = Instantiate(*source.Get<Probe>(), {.position = Vec2{3, 1}});
    SceneObject* inner = copy.Owner().FindChild("Inner");
    EXPECT_EQ(copy.number, 4);
    // References into the copied tree lead to the copy's own child, while the one to Outside still
    // leads to the original object.
    EXPECT_EQ(&copy.other->Owner(), inner);
    EXPECT_EQ(copy.others[0].Get(), inner);
    EXPECT_EQ(copy.others[1].Get(), Scene::FindObject("Outside"));
    EXPECT_EQ(inner->Position(), Vec2(3, 1));
}

TEST_F(SceneTest, TemplatesLiveOutsideTheScene)
{
    // The template names itself as its source, so loading it must not go round in circles.
    content.Write("templates/Seed.json", R"({"name": "Seed", "components": {"Probe": {"source": "Seed"}}})");
    const Probe& seed = *Content::LoadTemplate("Seed").Get<Probe>();
    Frames();
    EXPECT_THAT(Diary::Take(), IsEmpty());
    EXPECT_FALSE(Scene::Find<Probe>(Search::All));
    // Unlike a reference inside the tree, a template field is not repointed: the copy's source is
    // still the template.
    EXPECT_EQ(Instantiate(seed).source.Get(), &seed);
}

TEST_F(SceneTest, ALoadReplacesTheSceneAtTheFrameEndInOrder)
{
    content.Write("scenes/Second.json", R"([{"name": "New", "components": {"Probe": {}}}])");
    SceneObject::Create("Old").Add<Probe>();
    Probe& kept = SceneObject::Create("Kept").Add<Probe>();
    kept.Owner().KeepAcrossScenes();
    // The routine belongs to a second component on the kept object, so it outlives the load and
    // sees the new index.
    kept.StartRoutine(kept.Owner().Add<Sleeper>().WakeIn(1));
    Scene::Loaded().Add(&kept, [](const std::string& name) { Diary::Note(name + " loaded"); });
    // Gets the start steps of the old objects out of the way before the diary is cleared.
    Frames();
    Diary::Take();

    ASSERT_TRUE(Scene::Load("Second"));
    EXPECT_TRUE(Scene::FindObject("Old"));
    Frames(2);
    // The first frame ends with the exchange: the old scene leaves, the new one is created, and
    // only then is the load announced. The second frame starts the new objects, and after that the
    // waiting routine goes on.
    EXPECT_THAT(Diary::Take(), ElementsAre("Old disable", "Old unload", "New create", "New enable", "Second loaded",
                                           "New start", "routine"));
    EXPECT_TRUE(Scene::FindObject("Kept"));
    EXPECT_EQ(Scene::Index(), 1);
}

TEST_F(SceneTest, AnUnknownOrFaultySceneLeavesTheCurrentOne)
{
    content.Write("scenes/First.json", R"([{"name": "Bad", "components": {"Nonesuch": {}}}])");
    const Ref<SceneObject> current = SceneObject::Create("Current");
    // A name missing from the project's list is refused at once.
    EXPECT_FALSE(Scene::Load("Third"));
    EXPECT_TRUE(TakeError("no scene named \"Third\""));
    Scene::Load(0);
    // A scene that is listed but faulty fails only when the frame ends, and it must fail before
    // anything of the current scene is removed.
    Frames();
    EXPECT_TRUE(TakeError("unknown component type"));
    EXPECT_TRUE(current);
}

TEST_F(SceneTest, RectanglesFollowTheirParentAndKeepTheirPlaceWhenMoved)
{
    SceneObject& frame = Content::Spawn(R"({"name": "Frame", "size": [200, 100], "scale": 2, "children": [
        {"name": "Corner", "anchor": [1, 1], "position": [-10, 0], "size": [20, 10]},
        {"name": "Fill", "stretch": [10, 20, 30, 40]}]})");
    SceneObject& corner = *frame.FindChild("Corner");
    SceneObject& fill = *frame.FindChild("Fill");
    // The frame spans -200 to 200 by -100 to 100. The corner hangs by its own top right at (200 -
    // 20, 100), with its size doubled to 40 x 20. The stretch insets are left, top, right and
    // bottom, also doubled: -200 + 20, 100 - 40, 200 - 60 and -100 + 80.
    EXPECT_EQ(corner.WorldRect(), (Rect{{140, 80}, {180, 100}}));
    EXPECT_EQ(fill.WorldRect(), (Rect{{-180, -20}, {140, 60}}));

    frame.SetSize({400, 100});
    // The frame now spans -400 to 400, and the insets stay the same: -400 + 20 and 400 - 60.
    const Rect widened{{-380, -20}, {340, 60}};
    EXPECT_EQ(fill.WorldRect(), widened);
    fill.SetParent(&corner, Keep::World);
    EXPECT_EQ(fill.WorldRect(), widened);
    // The fill is a descendant of the frame by way of the corner, so this would close a circle.
    EXPECT_THROW(frame.SetParent(&fill), std::invalid_argument);
}

} // namespace
} // namespace tapgrove

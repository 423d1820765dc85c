/*
 * Checks that the spawner fills its area with objects that keep clear of each other, and that it
 * can save and restore them. The shipped field is randomised under many seeds and measured; small
 * worlds built from inline JSON cover failed placement, capture and restore. Those small worlds
 * are compared mostly as text lines made from CaptureState, so the tests see what a save would
 * hold. The two tests of the shipped field set the seed themselves, so that a failing world can be
 * drawn again.
 */
#include "engine/core/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "game/match/waves/WaveManager.h"
#include "game/match/world/EnvironmentRandomSpawner.h"
#include "game/units/humans/Worker.h"
#include "game/units/resources/ResourceNode.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

#include <map>

namespace tapgrove {
namespace {

using testing::ElementsAre;

class WorldSetup : public EngineTest {
protected:
    /// On an 8 x 8 area round the origin.
    static EnvironmentRandomSpawner& Spawn(std::string_view entries)
    {
        // Doubled braces are literal ones to fmt; just the single pair after "entries" is filled
        // in, so the argument must be a whole JSON array.
        const std::string json = fmt::format(
            R"({{"components": {{"WaveManager": {{}}, "EnvironmentRandomSpawner": {{"entries": {}}}}}}})", entries);
        return *Content::Spawn(json).Get<EnvironmentRandomSpawner>();
    }

    // Gives one line per captured object, as label:type:specialType:current. An object without a
    // label starts with a colon, as in ":Mineral:0:2".
    static std::vector<std::string> Summary(const EnvironmentRandomSpawner& world)
    {
        std::vector<std::string> lines;
        for (const EnvironmentObjectState& object : world.CaptureState().objects)
            lines.push_back(fmt::format("{}:{}:{}:{}", object.label, object.type, object.specialType, object.current));
        return lines;
    }
};

TEST_F(WorldSetup, TheShippedWorldPlacesEverythingInItsOneAreaAndDiffersFromRunToRun)
{
    SceneObject& field = Content::Spawn(R"({"include": "gameplay/Field"})");
    auto& world = *field.GetInChildren<EnvironmentRandomSpawner>();
    const Rect area = field.FindChild("World")->FindChild("Field Area")->Get<SpriteRenderer>()->Bounds();
    // The diameters of the placement zones, in the order of the entries.
    const float campRoom = 5.4f, treeRoom = 1.7f, otherRoom = 1.1f;
    // Matched by index with the captured objects, so a new, removed or moved entry in the shipped
    // field needs the same change here.
    const std::vector<float> rooms{campRoom,  treeRoom,  treeRoom,  treeRoom, treeRoom,
                                   otherRoom, otherRoom, otherRoom, otherRoom};

    // Starts inside out, with min above max, so that the first Joined yields just the first camp's
    // point and not a box stretched to the origin.
    Rect camps{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (int seed = 1; seed <= 100; ++seed) {
        SCOPED_TRACE(seed);
        Random::Seed(seed);
        world.Randomize();
        const std::vector<EnvironmentObjectState> objects = world.CaptureState().objects;
        // Has to stop the test on a mismatch, since rooms[i] is read for every object below.
        ASSERT_EQ(objects.size(), rooms.size());
        EXPECT_EQ(objects.front().type, "Camp");

        const auto place = [&](std::size_t i) { return Vec2(objects[i].position.x, objects[i].position.y); };
        camps = camps.Joined({place(0), place(0)});
        for (std::size_t i = 0; i < objects.size(); ++i) {
            const float radius = rooms[i] / 2;
            // The whole zone must lie inside, not just its centre, so the area shrinks by the
            // radius on every side: 2.7 for the camp, 0.85 for a tree.
            EXPECT_TRUE(Rect(area.min + radius, area.max - radius).Contains(place(i))) << objects[i].label;
            // With j below i each pair is measured once. Zones may touch but not overlap: a camp
            // and a tree must be at least 2.7 + 0.85 = 3.55 apart.
            for (std::size_t j = 0; j < i; ++j)
                EXPECT_GE(Distance(place(i), place(j)), radius + rooms[j] / 2) << objects[i].label;
        }
        Frames();
    }
    // The camp too may stand anywhere its zone fits: in these hundred runs, over most of the width that it has.
    EXPECT_GT(camps.Size().x, (area.Size().x - campRoom) * 0.8f);
    // A centre can move over the height less one diameter, half of it lost at each edge. In an
    // area 20 high that leaves 14.6, of which the camps must span more than 11.68.
    EXPECT_GT(camps.Size().y, (area.Size().y - campRoom) * 0.8f);
}

TEST_F(WorldSetup, InTheShippedWorldEveryNodeLeavesItsWorkersRoomToStand)
{
    // A node that its workers cannot reach is never worked: a boss who breeds every night would then fill the field.
    // Placed at random, a node is still boxed in by its neighbours in about one world in 8,000, but in none of these.
    SceneObject& field = Content::Spawn(R"({"include": "gameplay/Field"})");
    auto& world = *field.GetInChildren<EnvironmentRandomSpawner>();
    // One worker per category serves as a probe for all nodes of that category. A node whose
    // category has no worker here makes at() throw, which fails the test.
    std::map<ResourceCategory, Worker*> workers;
    for (const char* profession : {"Lumberjack", "Miner", "BerryPicker"}) {
        auto& worker = *Content::Spawn(fmt::format(R"({{"template": "units/{}", "position": [50, 50]}})", profession))
                            .Get<Worker>();
        workers[worker.Category()] = &worker;
    }

    // At one bad world in 8,000, 5,000 fresh worlds would hold about 0.6 of them. That none turns
    // up belongs to these seeds, so a change to the order or number of random draws can fail this
    // test without a fault in the placement.
    for (int seed = 1; seed <= 5000; ++seed) {
        Random::Seed(seed);
        world.Randomize();
        Frames();
        for (ResourceNode* node : Scene::FindAll<ResourceNode>()) {
            // The reserved spots are empty, so a failure comes from the surroundings of the node
            // and not from other workers.
            EXPECT_TRUE(workers.at(node->Category())->FindSpotNear(*node, ReservedSpots()))
                << fmt::format("seed {}, {} at ({}, {})", seed, node->Owner().Name(), node->Owner().Position().x,
                               node->Owner().Position().y);
        }
    }
}

TEST_F(WorldSetup, WhatCannotBePlacedIsLeftOutWithAWarning)
{
    // How many camps fit depends on the spots drawn, so one or two are accepted and the warnings
    // must make up the rest: one placed means two warnings. That sum also proves that neither the
    // card nor the empty entry was placed.
    const auto& world =
        Spawn(R"([{"label": "Big", "template": "world/Camp", "count": 3}, {"template": "ui/Card"}, {}])");
    const std::size_t placed = Summary(world).size();
    EXPECT_TRUE(placed == 1 || placed == 2);
    EXPECT_EQ(CountLogged("Camp found no free spot in 24 attempts."), 3 - int(placed));
    EXPECT_EQ(CountLogged("Card lacks a child named \"Placement Zone\""), 1);
}

TEST_F(WorldSetup, DestroyedAndEmptiedNodesAreNotCapturedButStrayOnesAre)
{
    const auto& world = Spawn(R"([{"label": "Oak", "template": "world/Tree", "count": 3}])");
    const std::vector<ResourceNode*> trees = Scene::FindAll<ResourceNode>();
    // Each tree takes a different path: one is emptied, one destroyed, one set to 3 of 8. The
    // Mineral is spawned without the spawner, so it has no label but is captured all the same.
    trees[0]->Strike(999);
    trees[1]->Owner().Destroy();
    trees[2]->ApplySaveState(3, 8);
    Content::Spawn(R"({"components": {"Mineral": {"maxHealth": 2}}})");
    // Checks once in the very frame of the changes and once after Frames(), so the capture may not
    // depend on removal having finished.
    for (int frame = 0; frame < 2; ++frame, Frames())
        EXPECT_THAT(Summary(world), ElementsAre("Oak:ResourceTree:0:3", ":Mineral:0:2"));
}

TEST_F(WorldSetup, ASavedObjectIsFoundByLabelThenByTypeAndEmptyNodesStayAway)
{
    auto& world = Spawn(R"([{"label": "Home", "template": "world/Camp", "specialType": "Camp"},
                            {"label": "Oak", "template": "world/Tree"}, {"template": "world/Mineral"}])");
    // In order: the label Oak wins over the type Mineral; Gone matches no label and falls back to
    // the Mineral entry; no entry makes a BerryBush; an Oak with 0 left is skipped; the last has
    // neither label nor type and is matched by its special type. The saved label is kept, so the
    // camp comes back without "Home".
    world.RestoreFromState({{
        {.label = "Oak", .type = "Mineral", .position = {1, 2}, .scale = {2, 2, 1}, .current = 3, .max = 9},
        {.label = "Gone", .type = "Mineral", .current = 1, .max = 4},
        {.type = "BerryBush", .current = 1, .max = 1},
        {.label = "Oak", .type = "ResourceTree", .current = 0, .max = 8},
        {.position = {-3, 1}, .scale = {1, 1, 1}, .specialType = 1},
    }});
    Frames();

    EXPECT_THAT(Summary(world), ElementsAre("Oak:ResourceTree:0:3", "Gone:Mineral:0:1", ":Camp:1:0"));
    const ResourceNode& oak = *Scene::Find<ResourceNode>();
    EXPECT_EQ(oak.MaxHealth(), 9);
    EXPECT_EQ(oak.Owner().Position(), Vec2(1, 2));
    EXPECT_EQ(oak.Owner().LocalScale(), Vec2(2));
    // The humans gather round the camp's pivot.
    EXPECT_LT(Distance(Scene::Find<WaveManager>()->GetCampCenterPosition(), Vec2(-3, 1) + Vec2(-0.3f, -0.35f)), 1e-5f);
}

} // namespace
} // namespace tapgrove

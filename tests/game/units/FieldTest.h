/*
 * Gives unit tests a small world in which numbers are known in advance. The constructor spawns the
 * camera, the canvas and the managers, then tests add humans with Place and nodes with Plant. A
 * night is run whole with PlayNight, or split into StartNight and AwaitMorning when something has
 * to happen in between.
 */
#pragma once

#include "engine/scene/Scene.h"
#include "game/match/run/HumanManager.h"
#include "game/units/camp/ResourceManager.h"
#include "game/units/humans/Worker.h"
#include "game/units/resources/ResourceNode.h"
#include "game/units/resources/ResourceRetaskManager.h"
#include "game/units/traits/TraitContainer.h"
#include "game/units/traits/TraitManager.h"
#include "support/EngineTest.h"

namespace tapgrove {

/// An empty field with the camp at the origin and the services that units lean on; no wave comes by itself.
class FieldTest : public EngineTest {
protected:
    FieldTest() { OpenField(); }

    /// For a table whose cases must not meet each other.
    void ClearField()
    {
        // The field has to be opened again by hand, because the constructor runs once per test and
        // not once per case.
        Restart();
        OpenField();
    }

    /// A lumberjack (30 HP, chops 2), miner (20 HP, 6 armor) or berry picker (30 HP), whatever the shipped balance.
    Worker& Place(const std::string& profession, Vec2 position = {2, 0}, const std::vector<BossTraitId>& traits = {})
    {
        // Any other name gets the berry picker's numbers. They override the template's, so a
        // change of balance leaves the expected values alone.
        const char* stats = profession == "Miner"        ? R"("maxHP": 20, "armor": 6, "miningDamage": 1)"
                            : profession == "Lumberjack" ? R"("maxHP": 30, "armor": 0, "chopDamage": 2)"
                                                         : R"("maxHP": 30, "armor": 0, "harvestAmount": 1)";
        // The profession names both the template and the component to override. A reproduction
        // chance of 0 keeps clones out of tests that do not ask for them.
        Worker& human = *Content::Spawn(fmt::format(R"({{"template": "units/{0}", "position": [{1}, {2}],
            "components": {{"{0}": {{{3}, "reproductionChance": 0}}}}}})",
                                                    profession, position.x, position.y, stats))
                             .Get<Worker>();
        // Suppressed before the explicit list is assigned, so that a human carries just the traits
        // its test names.
        human.SuppressNextTraitAssignment();
        human.SetCampPosition({0, 0});
        TraitManager::Instance()->AssignTraitsById(&human, traits, true);
        HumanManager::Instance()->RegisterHuman(&human);
        return human;
    }

    /// A full "Tree", "Mineral" or "BerryBush".
    static ResourceNode& Plant(const std::string& kind, int health, Vec2 position = {5, 0})
    {
        ResourceNode& node =
            *Instantiate(Content::LoadTemplate("world/" + kind), {.position = position}).Get<ResourceNode>();
        // Current and maximum health are set to the same number, which makes the node full.
        node.ApplySaveState(health, health);
        return node;
    }

    static std::vector<Worker*> Living()
    {
        std::vector<Worker*> living;
        // A snapshot in the manager's order. The pointers do not follow later deaths, so call it
        // again after time has passed.
        HumanManager::Instance()->ForEachLivingHuman([&](HumanBase& human) { living.push_back(human.As<Worker>()); });
        return living;
    }

    // Returns while the night is still running, which lets a test step in at a chosen moment.
    static void StartNight() { HumanManager::Instance()->TriggerEndActions(); }
    void AwaitMorning()
    {
        // The night counts as over once the interaction lock is released. A failed assertion
        // leaves this helper only, and the calling test goes on.
        ASSERT_TRUE(WaitUntil([] { return !HumanManager::Instance()->IsInteractionLocked(); }));
    }

    void PlayNight()
    {
        StartNight();
        AwaitMorning();
    }

private:
    void OpenField()
    {
        ResourceRetaskManager::EnsureExists();
        Content::Spawn(R"([
            {"name": "Camera", "components": {"Camera": {}}},
            {"name": "WorldHealthCanvas", "components": {"Canvas": {}, "CanvasScaler": {}}},
            {"name": "Run", "components": {"HumanManager": {},
                "WaveManager": {"humanTemplates": ["units/Lumberjack", "units/Miner", "units/BerryPicker"]}}},
            {"name": "Stockpile", "components": {"ResourceManager": {"houseTemplate": "world/House"}}},
            {"name": "Traits", "components": {"TraitManager": {}}},
            {"name": "Tweens", "components": {"TweenService": {}}}])");
        // Lets the new services run a few frames before a test relies on them.
        Frames(3);
    }
};

} // namespace tapgrove

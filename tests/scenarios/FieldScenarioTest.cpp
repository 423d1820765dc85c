#include "engine/platform/Screen.h"
#include "engine/scene/Scene.h"
#include "game/match/run/HumanManager.h"
#include "game/match/waves/WaveManager.h"
#include "game/progression/backpack/PotionInventoryPanel.h"
#include "game/progression/backpack/SkillInventoryPanel.h"
#include "game/units/humans/HumanBase.h"
#include "game/units/overlays/HumanHealthUIBinder.h"
#include "game/units/resources/ResourceNode.h"
#include "playtest/Player.h"
#include "support/ScenarioTest.h"

namespace tapgrove {
namespace {

/// The field in the last round, under the HUD at its largest, on a display of the parameter's width and 1080 high.
class FieldScenario : public ScenarioTest, public testing::WithParamInterface<int> {
protected:
    void StartLastRound(int seed)
    {
        options.seed = seed;
        GetDevice().metrics.size = Vec2(GetParam(), 1080);
        Launch("Gameplay");
        player.WaitFor(Player::Prompt::OpeningPick);
        HumanManager::Instance()->ApplyRoundSettings(4, false);
        Scene::Find<SkillInventoryPanel>()->AddExtraSlots(1);
        Scene::Find<PotionInventoryPanel>()->SetAdditionalSlots(2);
        player.TakeOpeningPick();

        hud.clear();
        for (const char* name : {"CoinCounter", "TimberCounter", "PotionBar", "Backpack", "SellBin", "ClickCounter",
                                 "EndTurn", "NextWave", "InfoPanel", "Toggle", "PauseButton"})
            hud.emplace_back(name, Scene::FindObject(name)->WorldRect());
    }

    static void AddBoss(const std::string& name)
    {
        HumanManager& run = *HumanManager::Instance();
        SceneObject& boss =
            Instantiate(Content::LoadTemplate("units/bosses/" + name), {.position = run.GetSpawnPositionNearCamp()});
        boss.Get<HumanBase>()->SetCampPosition(run.GetWaveManager()->GetCampCenterPosition());
        run.RegisterHuman(boss.Get<HumanBase>());
    }

    void ExpectClear(const SceneObject& object, bool ofHud = true) const
    {
        const Rect display{Vec2(0), Screen::Size()};
        const Rect rect = ScreenRectOf(object);
        EXPECT_TRUE(display.Contains(rect.min) && display.Contains(rect.max)) << object.Name() << " is cut off";
        for (const auto& [name, covered] : hud)
            EXPECT_FALSE(ofHud && rect.Overlaps(covered)) << object.Name() << " is under " << name;
    }

    /// Every node and living human, and the bar of each.
    void ExpectFieldClear() const
    {
        for (const HumanHealthUIBinder* bar : Scene::FindAll<HumanHealthUIBinder>()) {
            const SceneObject* bearer = bar->FollowTarget();
            const HumanBase* human = bearer ? bearer->Get<HumanBase>() : nullptr;
            if (!bearer || (human && human->IsDead()))
                continue;
            SCOPED_TRACE(bearer->Name());
            ExpectClear(*bearer);
            // A boss's bar is so high and wide that it may brush the HUD while the boss strikes an outer node.
            ExpectClear(bar->Owner(), !human || human->BossLook().empty() || !HumanManager::Instance()->IsNight());
        }
    }

    Player player{*this};
    std::vector<std::pair<std::string, Rect>> hud;
};

TEST_P(FieldScenario, LongSeriesOfWorldsKeepEverythingInReach)
{
    constexpr int Worlds = 12;
    for (int seed = GetParam(); seed < GetParam() + Worlds && !HasFailure(); ++seed) {
        SCOPED_TRACE(seed);
        StartLastRound(seed);
        EXPECT_FALSE(Logged("found no free spot"));
        const float unit = std::min(Screen::Size().x / 1920, Screen::Size().y / 1080);
        for (const ScreenObject& seen : Look().objects) {
            if (!seen.object || !(seen.object->Get<HumanBase>() || seen.object->Get<ResourceNode>()))
                continue;
            EXPECT_TRUE(seen.tappable) << seen.path;
            EXPECT_GE(std::min(seen.rect.Size().x, seen.rect.Size().y), 120 * unit) << seen.path;
        }

        for (const char* boss : {"IronWarden", "GemKing", "JamQueen"})
            AddBoss(boss);
        Wait(0.5);
        ExpectFieldClear();
        TapPath("EndTurn");
        ASSERT_TRUE(HumanManager::Instance()->IsNight());
        for (; HumanManager::Instance()->IsNight() && !HasFailure(); Frames(6))
            ExpectFieldClear();
    }
}

INSTANTIATE_TEST_SUITE_P(Width, FieldScenario, testing::Values(1440, 1920, 2520));

} // namespace
} // namespace tapgrove

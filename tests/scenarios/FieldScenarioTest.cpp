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
#include "playtest/View.h"
#include "support/ScenarioTest.h"

namespace tapgrove {
namespace {

/// The field in the last round, under the HUD at its largest, on a display of the parameter's width and 1080 high:
/// 4:3, 16:9, 20:9 and 21:9.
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

    /// Wholly on screen, and under no part of the HUD; at night, when nothing can be tapped, a worker beside a node at
    /// the field's edge may stand partly under it, but never more than half.
    void ExpectClear(const SceneObject& object, float hiddenAtMost = 0) const
    {
        const Rect display{Vec2(0), Screen::Size()};
        const Rect rect = ScreenRectOf(object);
        EXPECT_TRUE(display.Contains(rect.min) && display.Contains(rect.max)) << object.Name() << " is cut off";
        for (const auto& [name, covered] : hud) {
            const float width = std::min(rect.max.x, covered.max.x) - std::max(rect.min.x, covered.min.x);
            const float height = std::min(rect.max.y, covered.max.y) - std::max(rect.min.y, covered.min.y);
            const float hidden = std::max(width, 0.0f) * std::max(height, 0.0f) / (rect.Size().x * rect.Size().y);
            EXPECT_TRUE(hiddenAtMost > 0 ? hidden <= hiddenAtMost : !rect.Overlaps(covered))
                << object.Name() << " is under " << name;
        }
    }

    /// Somewhere, if not at its centre: in a field laid out at random, one thing may stand partly in front of another.
    static bool HasPartInReach(const SceneObject& object, const Rect& rect)
    {
        constexpr int Steps = 6;
        for (int i = 1; i < Steps; ++i) {
            for (int j = 1; j < Steps; ++j) {
                if (IsTappableAt(object, rect.At(Vec2(i, j) / float(Steps))))
                    return true;
            }
        }
        return false;
    }

    /// Every node and living human, and by day the bar of each.
    void ExpectFieldClear() const
    {
        const bool night = HumanManager::Instance()->IsNight();
        for (const HumanHealthUIBinder* bar : Scene::FindAll<HumanHealthUIBinder>()) {
            const SceneObject* bearer = bar->FollowTarget();
            const HumanBase* human = bearer ? bearer->Get<HumanBase>() : nullptr;
            if (!bearer || (human && human->IsDead()))
                continue;
            SCOPED_TRACE(bearer->Name());
            ExpectClear(*bearer, human && night ? 0.5f : 0);
            if (!night)
                ExpectClear(bar->Owner());
        }
    }

    Player player{*this};
    std::vector<std::pair<std::string, Rect>> hud;
};

TEST_P(FieldScenario, LongSeriesOfWorldsKeepEverythingInReach)
{
    constexpr int Worlds = 12;
    std::vector<float> campsAcross;
    for (int seed = GetParam(); seed < GetParam() + Worlds && !HasFailure(); ++seed) {
        SCOPED_TRACE(seed);
        StartLastRound(seed);
        EXPECT_FALSE(Logged("found no free spot"));
        campsAcross.push_back(HumanManager::Instance()->GetWaveManager()->GetCampCenterPosition().x);
        const float unit = std::min(Screen::Size().x / 1920, Screen::Size().y / 1080);
        for (const ScreenObject& seen : Look().objects) {
            if (!seen.object || !(seen.object->Get<HumanBase>() || seen.object->Get<ResourceNode>()))
                continue;
            EXPECT_TRUE(seen.tappable || HasPartInReach(*seen.object, seen.rect)) << seen.path;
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
    // Each run lays out a field of its own, the camp included: it may stand anywhere across some seven units.
    const auto [left, right] = std::minmax_element(campsAcross.begin(), campsAcross.end());
    EXPECT_GT(*right - *left, 3);
}

INSTANTIATE_TEST_SUITE_P(Width, FieldScenario, testing::Values(1440, 1920, 2400, 2520));

} // namespace
} // namespace tapgrove

#pragma once

#include "game/match/input/ClickManager.h"
#include "game/match/run/HumanManager.h"
#include "game/progression/enhancements/EnhancementManager.h"
#include "game/progression/potions/PotionManager.h"
#include "game/progression/shop/ShopManager.h"
#include "game/progression/skills/SkillManager.h"
#include "game/units/humans/HumanBase.h"
#include "game/units/resources/ResourceNode.h"
#include "support/EngineTest.h"

namespace tapgrove {

/// A small run with the shipped catalogues, and without screens or animations, so coins are credited at once. It has
/// one node of each kind with 100 health and one tough human; a click deals 100, a kill pays nothing, and the budget
/// is 5 clicks with 2 restored. Two waves of one human and a boss wave can be started.
class Grove : public EngineTest {
public:
    static constexpr int ToughHP = 100'000;

    Grove() { Plant(); }
    /// Starts over with a new engine.
    void Replant();

    /// Into the backpack, as a purchase would.
    void Give(SkillId id, int copies = 1);
    void Sell(SkillId id);
    void Enhance(EnhancementId id);
    /// Buys one for nothing and uses it.
    void Drink(PotionId id);

    HumanBase& AddHuman(int armor = 0, std::string_view profession = "Lumberjack");
    /// Each has one harmless trait.
    void AddHumansWithTraits(int count);
    int CountHumans(const std::function<bool(const HumanBase&)>& wanted) const;
    int CountHumansWithTraits() const;
    /// Of a human added for the purpose.
    void Kill();
    /// The HP that a click takes from `human`.
    int Click() const;
    /// The HP that `human` has lost.
    int Wounds() const { return ToughHP - human->HP(); }
    void SpendClicks() const;

    /// Waits until the wave stands and what follows its start has happened.
    void StartWave();
    void StartBossWave();
    void ClearWave();
    /// Ends the turn, and gives how many were sent to sleep once the night and their sleep are over.
    int PlayNight();

    /// Leaves every node with that much health.
    void HurtLand(int health) const;
    int LandHealth() const;

    Ref<SkillManager> skills;
    Ref<PotionManager> potions;
    Ref<EnhancementManager> enhancements;
    Ref<ClickManager> clicks;
    Ref<ShopManager> wallet;
    Ref<HumanManager> run;
    /// It has no work to do.
    Ref<HumanBase> human;
    Ref<ResourceNode> tree;
    Ref<ResourceNode> mineral;
    Ref<ResourceNode> bush;

private:
    void Plant();
};

/// The first number in a card's text.
double NumberOnCard(const std::string& text);

} // namespace tapgrove

#pragma once

#include "engine/core/Event.h"
#include "engine/scene/SceneSingleton.h"
#include "game/match/save/SaveGameManager.h"
#include "game/progression/catalogue/Catalogue.h"
#include "game/progression/catalogue/Draws.h"
#include "game/progression/potions/PotionDefinition.h"

namespace tapgrove {

/// The potions: their catalogue, the shop's draw, and the owned stacks, one for each kind.
class PotionManager : public SceneSingleton<PotionManager> {
public:
    using PotionId = tapgrove::PotionId;
    using PotionRarity = Rarity;
    using PotionOption = tapgrove::PotionOption;

    static constexpr int ExecutionOrder = -245;
    static inline Event<> InventoryChanged;

    static void Describe(Fields<PotionManager>& fields);
    void Validate() override { weights.ClampOrReset(DefaultWeights); }
    void OnCreate() override;

    const PotionDefinition* GetDefinition(PotionId id) const { return catalogue.Find(id); }
    int GetOwnedCount(PotionId id) const;

    /// Up to `count` distinct kinds, by rarity.
    std::vector<PotionOption> DrawPotionOptions(int count);
    /// With its texts in the selected language.
    PotionOption CreateOption(const PotionDefinition& definition);

    /// Pays and adds one potion. False, and nothing changes, for an unknown kind or too few coins.
    bool TryPurchasePotion(const PotionOption& option);
    /// Uses one up, whatever its effect finds to do. An effect that throws keeps its potion.
    bool TryConsumePotion(PotionId id);
    /// Removes one without its effect.
    bool TryDiscardPotion(PotionId id);
    void ClearInventory();

    SaveGameManager::PotionSaveData CaptureSaveData() const;
    void RestoreSaveData(const SaveGameManager::PotionSaveData& data);

private:
    struct PotionInstance {
        const PotionDefinition* definition;
        int stackCount;
    };

    static inline const RarityWeights DefaultWeights{0.7f, 0.2f, 0.08f, 0.02f, RarityWeights::Weightless::Any};

    PotionInstance& StackOf(const PotionDefinition& definition);

    std::vector<Asset<PotionDefinition>> potionDefinitions;
    RarityWeights weights = DefaultWeights;

    Catalogue<PotionDefinition> catalogue;
    std::vector<PotionInstance> potionInventory;
};

} // namespace tapgrove

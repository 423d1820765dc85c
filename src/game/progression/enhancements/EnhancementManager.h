#pragma once

#include "engine/core/Event.h"
#include "engine/scene/SceneSingleton.h"
#include "game/match/save/SaveGameManager.h"
#include "game/progression/catalogue/Catalogue.h"
#include "game/progression/catalogue/Draws.h"
#include "game/progression/enhancements/EnhancementDefinition.h"

namespace tapgrove {

/// The enhancements: upgrades that are acquired at most once and last for the rest of the run.
class EnhancementManager : public SceneSingleton<EnhancementManager> {
public:
    using EnhancementId = tapgrove::EnhancementId;
    using EnhancementRarity = Rarity;
    using EnhancementOption = tapgrove::EnhancementOption;

    static constexpr int ExecutionOrder = -240;
    static inline Event<> EnhancementsChanged;

    static void Describe(Fields<EnhancementManager>& fields);
    void Validate() override { weights.ClampOrReset(DefaultWeights); }
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    const EnhancementDefinition* GetDefinition(EnhancementId id) const { return catalogue.Find(id); }
    bool HasEnhancement(EnhancementId id) const;

    /// Up to `count` distinct enhancements that are not owned yet, by rarity.
    std::vector<EnhancementOption> DrawEnhancementOptions(int count);
    /// With its texts in the selected language.
    EnhancementOption CreateOption(const EnhancementDefinition& definition);

    /// Pays and acquires. False, and nothing changes, for one that is unknown, owned or too dear.
    bool TryPurchaseEnhancement(const EnhancementOption& option);
    /// Acquires without payment.
    void ApplyEnhancement(const EnhancementDefinition* definition);

    /// `handler` runs after every rebuild of the skills, which starts their aggregate from nothing.
    void RegisterReapplyHandler(Action handler);
    void ReapplyAllEnhancements();
    void HandleSkillEffectsRebuilt() { ReapplyAllEnhancements(); }

    SaveGameManager::EnhancementSaveData CaptureSaveData() const;
    void RestoreSaveData(const SaveGameManager::EnhancementSaveData& data);

private:
    static inline const RarityWeights DefaultWeights{0.7f, 0.2f, 0.08f, 0.02f, RarityWeights::Weightless::Any};

    std::vector<Asset<EnhancementDefinition>> enhancementDefinitions;
    RarityWeights weights = DefaultWeights;

    Catalogue<EnhancementDefinition> catalogue;
    /// In the order acquired.
    std::vector<EnhancementId> acquiredEnhancements;
    Event<> reapplyHandlers;
};

} // namespace tapgrove

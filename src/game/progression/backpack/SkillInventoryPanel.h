#pragma once

#include "game/match/save/SaveGameManager.h"
#include "game/progression/backpack/CardRow.h"
#include "game/progression/skills/SkillId.h"

namespace tapgrove {

class SkillInventoryCard;

/// The backpack: a card for each owned skill. It keeps the skill engine's backpack counts in step with its cards.
class SkillInventoryPanel : public CardRow {
public:
    /// A repeat stacks on its card; anything else goes to `targetSlot`, or to the first empty slot when that is null or
    /// taken. False, and nothing is paid, without room or coins.
    bool TryAcceptOffer(const SkillOption& option, CardSlot* targetSlot, bool freePurchase);
    /// Sells every copy, in the shop or in the player's turn.
    bool TrySellCard(SkillInventoryCard* card, std::optional<Vec2> worldCursorPosition = {});
    SkillInventoryCard* FindCard(SkillId id) const;

    /// Also counts the copy in the engine.
    void SpawnCardInSlot(const SkillOption& option, CardSlot* slot);
    /// False when no card could be made.
    bool SpawnCardVisualOnly(const SkillOption& option, CardSlot* slot);
    void AddExtraSlots(int amount);
    /// Makes the cards only: the engine restores its own counts.
    void RestoreFromSave(const SaveGameManager::SkillSaveData& data);
};

} // namespace tapgrove

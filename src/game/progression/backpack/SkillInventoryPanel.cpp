/*
 * Keeps one card for each stack of a skill and reports to `SkillManager` how many copies the
 * backpack holds. An accepted offer either raises the count behind an existing card or spawns a
 * new one, and a sale takes all copies at once. Restoring a save uses the visual-only path, which
 * leaves those counts alone.
 */
#include "game/progression/backpack/SkillInventoryPanel.h"

#include "game/progression/backpack/CardSlot.h"
#include "game/progression/backpack/SkillInventoryCard.h"
#include "game/progression/catalogue/SavedId.h"
#include "game/progression/shop/ShopManager.h"
#include "game/progression/skills/SkillManager.h"

namespace tapgrove {

bool SkillInventoryPanel::TryAcceptOffer(const SkillOption& option, CardSlot* targetSlot, bool freePurchase)
{
    const Ref<SkillManager> skills = SkillManager::Instance();
    if (!skills)
        return false;
    const SkillDefinition* definition = skills->GetDefinition(option.id);
    // Only a skill that allows repeat purchases can stack. Any other skill needs a slot of its
    // own, even if a card for it is already there.
    const SkillInventoryCard* stack = definition && definition->allowRepeatPurchase ? FindCard(option.id) : nullptr;
    CardSlot* room = FindRoom(targetSlot);
    // A stack needs no slot, so a repeat can still be bought when the row is full.
    if (!stack && !room)
        return false;
    // Nothing on the row has changed up to this point, so a refusal can simply return.
    if (!(freePurchase ? skills->TryApplySkillFree(option) : skills->TryApplySkill(option)))
        return false;

    if (stack) {
        skills->RegisterInventorySkill(option.id);
        stack->RefreshVisuals();
    } else {
        SpawnCardInSlot(option, room);
    }
    return true;
}

bool SkillInventoryPanel::TrySellCard(SkillInventoryCard* card, std::optional<Vec2> worldCursorPosition)
{
    const Ref<SkillManager> skills = SkillManager::Instance();
    const ShopManager* shop = ShopManager::Instance();
    if (!card || !skills || !((shop && shop->IsShopOpen()) || IsPlayersTurn()))
        return false;

    // This refers into the card, so it must not be used after `CompleteSale`, which destroys the
    // card.
    const SkillOption& option = card->Option();
    // With a count of 0 one removal is still tried, and its result decides whether the sale goes
    // on.
    const int copies = std::max(1, skills->GetOwnedCountTotal(option.id));
    for (int i = 0; i < copies; ++i) {
        if (!skills->TryRemoveSkill(option, false))
            return false;
    }
    for (int i = 0; i < copies; ++i)
        skills->UnregisterInventorySkill(option.id);
    // The refund is per copy: 3 copies at a `sellPrice` of 10 pay 30.
    CompleteSale(*card, SaturatingMultiply(copies, option.sellPrice), worldCursorPosition);
    return true;
}

SkillInventoryCard* SkillInventoryPanel::FindCard(SkillId id) const
{
    for (const CardSlot* slot : Slots()) {
        SkillInventoryCard* card = slot->HasCard() ? slot->CurrentCard()->As<SkillInventoryCard>() : nullptr;
        if (card && card->Option().id == id)
            return card;
    }
    return nullptr;
}

void SkillInventoryPanel::SpawnCardInSlot(const SkillOption& option, CardSlot* slot)
{
    const Ref<SkillManager> skills = SkillManager::Instance();
    // The copy is counted only if a card was made for it.
    if (SpawnCardVisualOnly(option, slot) && skills)
        skills->RegisterInventorySkill(option.id);
}

bool SkillInventoryPanel::SpawnCardVisualOnly(const SkillOption& option, CardSlot* slot)
{
    SlotCard* card = SpawnCard(slot);
    if (auto* skillCard = card ? card->As<SkillInventoryCard>() : nullptr)
        skillCard->SetOption(option);
    return card;
}

void SkillInventoryPanel::AddExtraSlots(int amount)
{
    // Adds to the slots already granted: 1 and then 2 give 3. `SetExtraSlots` alone would replace
    // the number.
    if (amount > 0)
        SetExtraSlots(SaturatingAdd(ExtraSlots(), amount));
}

void SkillInventoryPanel::RestoreFromSave(const SaveGameManager::SkillSaveData& data)
{
    // Comes before the check for the manager, so without one the row ends up empty.
    ClearAllCards();
    const Ref<SkillManager> skills = SkillManager::Instance();
    if (!skills)
        return;
    for (const SaveGameManager::IdCount& entry : data.inventorySkills) {
        const std::optional<SkillId> id = ParseSavedId<SkillId>(entry.id);
        // One card for each entry, whatever its count: a count of 3 gives a single card. Entries
        // with an unreadable id, a count below 1 or no definition are passed over.
        if (const SkillDefinition* definition = id && entry.count > 0 ? skills->GetDefinition(*id) : nullptr)
            SpawnCardVisualOnly(skills->CreateOptionForInventory(definition), GetFirstEmptySlot());
    }
}

} // namespace tapgrove

/*
 * Keeps the potions the player owns as one stack for each kind, and handles buying, using,
 * discarding and saving them. Ids are resolved through the catalogue, and the stacks point at the
 * definitions found there. StackOf opens a stack and tells the effect that its kind has arrived;
 * discarding the last potion or clearing the inventory tells it that the kind has left. Changes to
 * the stacks are announced through InventoryChanged once they are complete.
 */
#include "game/progression/potions/PotionManager.h"

#include "engine/content/Fields.h"
#include "game/progression/catalogue/SavedId.h"

namespace tapgrove {

void PotionManager::Describe(Fields<PotionManager>& fields)
{
    fields.Add("potionDefinitions", &PotionManager::potionDefinitions);
    fields.Include(&PotionManager::weights);
}

void PotionManager::OnCreate()
{
    if (!ClaimInstance())
        return;
    // Definitions without an effect are turned down here, which is why the stack methods below
    // call the effect without a null check.
    catalogue.Build(potionDefinitions, [](const PotionDefinition& potion) {
        if (!potion.effect)
            Log::Warning("Potion {} is missing effect behaviour.", EnumName(potion.potionId));
        return bool(potion.effect);
    });
}

int PotionManager::GetOwnedCount(PotionId id) const
{
    // An unknown id gives a null definition, which no stack holds, so the search ends in 0.
    const auto stack = std::ranges::find(potionInventory, GetDefinition(id), &PotionInstance::definition);
    return stack == potionInventory.end() ? 0 : stack->stackCount;
}

std::vector<PotionOption> PotionManager::DrawPotionOptions(int count)
{
    std::vector<PotionOption> options;
    for (const PotionDefinition* pick : weights.Draw(catalogue.All(), count))
        options.push_back(CreateOption(*pick));
    return options;
}

PotionOption PotionManager::CreateOption(const PotionDefinition& definition)
{
    return definition.ToOption(definition.effect ? definition.effect->GetDescription({*this, definition}, 1)
                                                 : definition.Description());
}

// A new stack starts at 0 and the caller must set its count. The reference points into the vector,
// so use it before another stack is added or removed.
PotionManager::PotionInstance& PotionManager::StackOf(const PotionDefinition& definition)
{
    const auto stack = std::ranges::find(potionInventory, &definition, &PotionInstance::definition);
    if (stack != potionInventory.end())
        return *stack;
    potionInventory.push_back({&definition, 0});
    definition.effect->OnRegistered({*this, definition});
    return potionInventory.back();
}

bool PotionManager::TryPurchasePotion(const PotionOption& option)
{
    const PotionDefinition* definition = GetDefinition(option.id);
    if (!definition) {
        Log::Warning("Potion definition for {} not found.", EnumName(option.id));
        return false;
    }
    // Payment comes after the lookup, so an unknown potion costs nothing, and before the stack is
    // touched, so a refused payment leaves no empty stack behind.
    if (!TryPayForOffer(option.cost))
        return false;

    int& count = StackOf(*definition).stackCount;
    count = SaturatingAdd(count, 1);
    InventoryChanged.Raise();
    return true;
}

bool PotionManager::TryConsumePotion(PotionId id)
{
    // A positive count also proves that the definition exists, so the dereference below needs no
    // check of its own.
    if (GetOwnedCount(id) <= 0)
        return false;
    const PotionDefinition& definition = *GetDefinition(id);
    try {
        // The effect runs while the potion is still in its stack; an exception leaves through the
        // catch before anything is removed.
        definition.effect->Consume({*this, definition});
    } catch (...) {
        Log::CurrentException();
        return false;
    }
    return TryDiscardPotion(id);
}

bool PotionManager::TryDiscardPotion(PotionId id)
{
    if (GetOwnedCount(id) <= 0)
        return false;
    const PotionDefinition& definition = *GetDefinition(id);
    // From 3 to 2 the stack stays. From 1 to 0 the effect is told while its empty stack is still
    // listed, and then the stack is erased.
    if (--StackOf(definition).stackCount == 0) {
        definition.effect->OnUnregistered({*this, definition});
        std::erase_if(potionInventory, [&](const PotionInstance& stack) { return stack.definition == &definition; });
    }
    InventoryChanged.Raise();
    return true;
}

void PotionManager::ClearInventory()
{
    if (potionInventory.empty())
        return;
    // The member is emptied before the effects are told, so one that asks for its count gets 0,
    // and changes to the inventory cannot disturb this loop.
    for (const PotionInstance& stack : std::exchange(potionInventory, {}))
        stack.definition->effect->OnUnregistered({*this, *stack.definition});
    InventoryChanged.Raise();
}

SaveGameManager::PotionSaveData PotionManager::CaptureSaveData() const
{
    SaveGameManager::PotionSaveData data;
    for (const PotionInstance& stack : potionInventory)
        data.potions.push_back({std::string(EnumName(stack.definition->potionId)), stack.stackCount});
    return data;
}

void PotionManager::RestoreSaveData(const SaveGameManager::PotionSaveData& data)
{
    ClearInventory();
    for (const auto& [name, count] : data.potions) {
        const auto id = ParseSavedId<PotionId>(name);
        // Names that no longer match a potion are skipped. The count is assigned and not added, so
        // if a name occurs twice, with 2 and then 5, the stack ends at 5.
        if (const PotionDefinition* definition = id ? GetDefinition(*id) : nullptr)
            StackOf(*definition).stackCount = std::max(0, count);
    }
    // Raised even when nothing was restored, since ClearInventory stays silent on an empty
    // inventory.
    InventoryChanged.Raise();
}

} // namespace tapgrove

/*
 * Offers skills that can be tapped or dropped on a backpack slot, and sends both gestures through
 * Take. Show chooses the free or the paid route once for the whole selection and wires it into the
 * cards. Take hands the skill to a backpack if there is one, or else to the skill manager, and
 * decides whether the selection is over.
 */
#include "game/progression/offers/SkillChoiceUI.h"

#include "engine/content/Fields.h"
#include "game/progression/backpack/CardSlot.h"
#include "game/progression/backpack/SkillInventoryPanel.h"
#include "game/progression/offers/SkillChoiceOptionWidget.h"
#include "game/progression/skills/SkillManager.h"

namespace tapgrove {

void SkillChoiceUI::Describe(Fields<SkillChoiceUI>& fields)
{
    fields.Include<OfferPanel>();
    fields.Add("inventoryPanel", &SkillChoiceUI::inventoryPanel);
}

bool SkillChoiceUI::Register()
{
    if (!Instance())
        TakeOverInstance();
    return true;
}

void SkillChoiceUI::Show(const std::vector<SkillOption>& options, Action onFinished, bool freeSelection)
{
    Log::Info(" options length: {}", options.size());
    const auto tap = freeSelection ? &SkillChoiceUI::HandleOptionSelectedFree : &SkillChoiceUI::HandleOptionSelected;
    const auto drop = [this, freeSelection](const SkillOption& option, CardSlot& target) {
        // Another kind of slot must be refused here, because Take reads a null slot as a tap and
        // would use the panel's own backpack.
        auto* slot = target.As<SkillInventorySlot>();
        return slot && Take(option, slot, freeSelection);
    };
    Open(options.size(), std::move(onFinished), [&](SkillChoiceOptionWidget& card, std::size_t i) {
        card.SetDropHandler({this, drop});
        card.Setup(options[i], {this, tap});
    });
}

bool SkillChoiceUI::Take(const SkillOption& option, SkillInventorySlot* slot, bool free)
{
    // A tap or drop that comes after the panel has gone takes nothing.
    if (!IsVisible())
        return false;

    auto* backpack = slot ? slot->Panel()->As<SkillInventoryPanel>() : inventoryPanel.Get();
    if (backpack) {
        if (!backpack->TryAcceptOffer(option, slot, free)) {
            Log::Info("Skill inventory is full or unavailable.");
            return false;
        }
    } else {
        const Ref<SkillManager> skills = SkillManager::Instance();
        if (!skills || !(free ? skills->TryApplySkillFree(option) : skills->TryApplySkill(option)))
            return false;
    }

    // A paid pick into a backpack leaves the panel open for more; a free one, or one applied
    // without a backpack, completes the selection.
    if (free || !backpack)
        CompleteSelection();
    return true;
}

} // namespace tapgrove

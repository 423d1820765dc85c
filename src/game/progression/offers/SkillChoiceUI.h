#pragma once

#include "game/progression/offers/OfferPanel.h"
#include "game/progression/skills/SkillId.h"

namespace tapgrove {

class SkillChoiceOptionWidget;
class SkillInventoryPanel;
class SkillInventorySlot;

/// The skills on offer. Paid ones may all be bought; the first free pick ends the selection.
class SkillChoiceUI : public OfferPanel<SkillChoiceUI, SkillChoiceOptionWidget> {
public:
    static void Describe(Fields<SkillChoiceUI>& fields);

    void Show(const std::vector<SkillOption>& options, Action onFinished, bool freeSelection = false);
    bool HandleOptionSelected(const SkillOption& option) { return Take(option, nullptr, false); }
    bool HandleOptionSelectedFree(const SkillOption& option) { return Take(option, nullptr, true); }

private:
    /// The shop and the begin panel each have one; the first is the instance.
    bool Register() override;
    bool Take(const SkillOption& option, SkillInventorySlot* slot, bool free);

    Ref<SkillInventoryPanel> inventoryPanel;
};

} // namespace tapgrove

#pragma once

#include "engine/core/Event.h"
#include "game/progression/backpack/SlotCard.h"
#include "game/progression/skills/SkillId.h"

namespace tapgrove {

class SkillChoiceOptionWidget;

/// All the copies of one skill in the backpack. A tap shows it enlarged.
class SkillInventoryCard : public SlotCard {
public:
    static inline Event<SkillInventoryCard&> DragStarted;
    static inline Event<SkillInventoryCard&> DragEnded;

    static void Describe(Fields<SkillInventoryCard>& fields);

    const SkillOption& Option() const { return option; }
    void SetOption(const SkillOption& value);
    void RefreshVisuals() const;

private:
    void AnnounceDrag(bool started) override { (started ? DragStarted : DragEnded).Raise(*this); }
    void HandleTap() override;

    /// The one on the same object by default.
    Ref<SkillChoiceOptionWidget> widget;

    SkillOption option;
    bool hasOption = false;
};

} // namespace tapgrove

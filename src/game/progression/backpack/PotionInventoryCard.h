#pragma once

#include "engine/core/Event.h"
#include "game/progression/backpack/SlotCard.h"
#include "game/progression/potions/PotionDefinition.h"

namespace tapgrove {

class PotionInventoryPanel;
class PotionOfferWidget;

/// One potion in the bar. A tap in the player's turn uses it.
class PotionInventoryCard : public SlotCard {
public:
    static inline Event<PotionInventoryCard&> DragStarted;
    static inline Event<PotionInventoryCard&> DragEnded;

    static void Describe(Fields<PotionInventoryCard>& fields);

    const PotionOption& Option() const { return option; }
    void SetOption(const PotionOption& value);

private:
    void AnnounceDrag(bool started) override { (started ? DragStarted : DragEnded).Raise(*this); }
    void HandleTap() override;
    PotionInventoryPanel* Bar() const;

    /// The one on the same object by default.
    Ref<PotionOfferWidget> widget;

    PotionOption option;
};

} // namespace tapgrove

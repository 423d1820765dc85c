#pragma once

#include "engine/ui/PointerEvent.h"
#include "game/progression/offers/OfferCard.h"
#include "game/progression/potions/PotionDefinition.h"

namespace tapgrove {

class HoverTooltipUI;

/// The card of a potion: an offer, a card in the bar or the enlarged preview. With hover reveal on, it shows its texts
/// and a tooltip only while the pointer is over it.
class PotionOfferWidget : public OfferWidget<PotionId>, public HoverHandler {
public:
    static void Describe(Fields<PotionOfferWidget>& fields);

    void OnCreate() override;
    void OnDisable() override;
    void OnPointerEnter(const PointerEvent& event) override { OnPointerMove(event); }
    void OnPointerMove(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent&) override { SetPointer({}); }

    void ConfigureHoverReveal(bool value);
    /// Null stands for the button's graphic, or else the whole card.
    void ConfigureHoverRegion(SceneObject* region) { hoverRegion = region; }
    /// Several cards may share one.
    void SetTooltip(HoverTooltipUI* tooltip);
    /// An owned potion is no button to look at.
    void ApplyInventoryPresentation() const;

private:
    Face MakeFace() const override;
    void LocalizeOption() override;
    void ShowFace(const Face& face) override;
    const SceneObject& HoverRegion() const;
    void SetPointer(std::optional<Vec2> position);
    void HideTooltip();
    std::string TooltipText(const Face& face) const;

    Ref<HoverTooltipUI> tooltipUI;
    bool useTooltip = true;
    bool hoverRevealEnabled = false;
    Ref<SceneObject> hoverRegion;

    /// While it is inside the hover region.
    std::optional<Vec2> pointer;
    bool showsTooltip = false;
};

} // namespace tapgrove

/*
 * Draws a potion card whose texts and tooltip can depend on the pointer. Hover events end in
 * SetPointer, which stores or clears the position and redraws. MakeFace supplies the full content,
 * and ShowFace decides how much of it appears on the card and whether the tooltip opens. The
 * showsTooltip flag records that this card opened the tooltip, so it does not close one that a
 * different card has opened.
 */
#include "game/progression/offers/PotionOfferWidget.h"

#include "engine/content/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/controls/Button.h"
#include "game/presentation/tooltips/HoverTooltipUI.h"
#include "game/progression/potions/PotionManager.h"

namespace tapgrove {
namespace {

/// Above a card that is being carried, and above the world's tooltip.
constexpr int TooltipSortingOrder = 20000;

} // namespace

void PotionOfferWidget::Describe(Fields<PotionOfferWidget>& fields)
{
    fields.Include<OfferCard>();
    fields.Add("tooltipUI", &PotionOfferWidget::tooltipUI);
    fields.Add("useTooltip", &PotionOfferWidget::useTooltip);
    fields.Add("hoverRevealEnabled", &PotionOfferWidget::hoverRevealEnabled);
    fields.Add("hoverRegion", &PotionOfferWidget::hoverRegion);
}

void PotionOfferWidget::OnCreate()
{
    OfferWidget::OnCreate();
    // The authored tooltip also passes through the setter, which gives it its sorting order.
    SetTooltip(tooltipUI);
}

void PotionOfferWidget::OnDisable()
{
    OfferWidget::OnDisable();
    // Cleared directly, as SetPointer would also redraw the card while it is being disabled.
    pointer.reset();
    HideTooltip();
}

void PotionOfferWidget::OnPointerMove(const PointerEvent& event)
{
    const SceneObject& region = HoverRegion();
    // A drag counts as outside, so no tooltip opens while a card is being carried.
    const bool inside =
        hoverRevealEnabled && !event.dragging && region.LocalRect().Contains(region.ToLocal(event.position));
    SetPointer(inside ? std::optional(event.position) : std::nullopt);
}

void PotionOfferWidget::ConfigureHoverReveal(bool value)
{
    hoverRevealEnabled = value;
    SetPointer({});
}

void PotionOfferWidget::SetTooltip(HoverTooltipUI* tooltip)
{
    // Comes before the assignment, or the new tooltip would be told to hide and the old one would
    // stay open.
    HideTooltip();
    tooltipUI = tooltip;
    if (tooltipUI)
        tooltipUI->OverrideSorting(TooltipSortingOrder, true);
}

void PotionOfferWidget::ApplyInventoryPresentation() const
{
    if (button)
        button->SetShowsState(false);
}

OfferCard::Face PotionOfferWidget::MakeFace() const
{
    Face face = OfferWidget::MakeFace();
    const Ref<PotionManager> potions = PotionManager::Instance();
    // The effect describes itself for the number owned: 3 owned gives 3, while 0 owned is raised
    // to 1, so an offer reads as if one were held.
    if (const PotionDefinition* definition = potions ? potions->GetDefinition(option.id) : nullptr)
        face.description =
            definition->effect->GetDescription({*potions, *definition}, std::max(1, potions->GetOwnedCount(option.id)));
    return face;
}

void PotionOfferWidget::LocalizeOption()
{
    const Ref<PotionManager> potions = PotionManager::Instance();
    if (const PotionDefinition* definition = potions ? potions->GetDefinition(option.id) : nullptr)
        Reword(potions->CreateOption(*definition));
}

void PotionOfferWidget::ShowFace(const Face& face)
{
    // With hover reveal on and no pointer, only the picture and the rarity are passed on. The
    // remaining strings are empty, which blanks the texts.
    if (!hoverRevealEnabled || pointer)
        OfferWidget::ShowFace(face);
    else
        OfferWidget::ShowFace({.rarity = face.rarity, .art = face.art});

    // Hide draws an empty Face while the pointer may still be set; the HasOption test then closes
    // the tooltip.
    if (!useTooltip || !tooltipUI || !pointer || !HasOption())
        return HideTooltip();
    tooltipUI->Show(TooltipText(face), *pointer);
    showsTooltip = true;
}

const SceneObject& PotionOfferWidget::HoverRegion() const
{
    if (hoverRegion)
        return *hoverRegion;
    const Graphic* graphic = button ? button->TargetGraphic() : nullptr;
    return graphic ? graphic->Owner() : Owner();
}

void PotionOfferWidget::SetPointer(std::optional<Vec2> position)
{
    pointer = position;
    RefreshVisuals();
}

void PotionOfferWidget::HideTooltip()
{
    if (std::exchange(showsTooltip, false) && tooltipUI)
        tooltipUI->Hide();
}

std::string PotionOfferWidget::TooltipText(const Face& face) const
{
    std::string text;
    // Empty values are skipped, and the line break goes before every line but the first. A name
    // "A", no description and a cost of "5" give "A" and, below it, "Cost: 5".
    const auto addLine = [&text](const std::string& value, const std::string& label = {}) {
        if (!value.empty())
            text += (text.empty() ? "" : "\n") + label + value;
    };
    addLine(face.name);
    addLine(face.description);
    addLine(face.cost, "Cost: ");
    addLine(face.sellPrice, "Sell: ");
    addLine(face.rarityLabel);
    return text;
}

} // namespace tapgrove

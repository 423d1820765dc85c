#pragma once

#include "engine/scene/SceneSingleton.h"
#include "engine/ui/PointerEvent.h"
#include "game/progression/potions/PotionDefinition.h"
#include "game/progression/skills/SkillId.h"

namespace tapgrove {

class CanvasGroup;
class OfferCard;
class PotionOfferWidget;
class SkillChoiceOptionWidget;

/// An owned card, enlarged for reading until the next tap.
class InventoryCardFocusDisplay : public SceneSingleton<InventoryCardFocusDisplay>, public ClickHandler {
public:
    static void Describe(Fields<InventoryCardFocusDisplay>& fields);

    void OnCreate() override;
    void OnPointerClick(const PointerEvent&) override;

    void ShowSkillCard(const SkillOption& option);
    void ShowPotionCard(const PotionOption& option);
    void Hide() { Focus(nullptr); }
    bool IsVisible() const { return visible; }

private:
    /// Shows that one of the two cards, or nothing at all.
    void Focus(OfferCard* card);

    Ref<CanvasGroup> canvasGroup;
    Ref<SceneObject> previewRoot;
    Ref<SkillChoiceOptionWidget> skillPreviewWidget;
    Ref<PotionOfferWidget> potionPreviewWidget;
    Vec2 previewAnchoredPosition{0};
    bool hideOnPointerClick = true;

    bool visible = false;
};

} // namespace tapgrove

#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerEvent.h"

namespace tapgrove {

class Image;
class PotionInventoryPanel;
class SkillInventoryPanel;

/// The bin that buys back skill and potion cards. In the shop it opens while a card is being carried.
class SkillInventorySellZone : public Component, public DropHandler {
public:
    static void Describe(Fields<SkillInventorySellZone>& fields);

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDrop(const PointerEvent& event) override;

    void SetBinOpenedVisual(bool open) const;

private:
    template <class Card>
    void Follow(bool listen);

    Ref<SkillInventoryPanel> inventoryPanel;
    Ref<PotionInventoryPanel> potionInventoryPanel;
    /// The one on the same object by default.
    Ref<Image> sellZoneImage;
    Sprite binOpenedSprite;

    Sprite defaultSprite;
};

} // namespace tapgrove

/*
 * Sells the skill or potion card that is dropped on it, through the panel for that kind of card.
 * The panels decide whether a sale is allowed. The open picture is separate from that: it follows
 * the cards' static drag events and shows only if the shop is open when the drag starts.
 */
#include "game/progression/backpack/SkillInventorySellZone.h"

#include "engine/content/Fields.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "game/progression/backpack/PotionInventoryCard.h"
#include "game/progression/backpack/PotionInventoryPanel.h"
#include "game/progression/backpack/SkillInventoryCard.h"
#include "game/progression/backpack/SkillInventoryPanel.h"
#include "game/progression/shop/ShopManager.h"

namespace tapgrove {

void SkillInventorySellZone::Describe(Fields<SkillInventorySellZone>& fields)
{
    fields.Add("inventoryPanel", &SkillInventorySellZone::inventoryPanel);
    fields.Add("potionInventoryPanel", &SkillInventorySellZone::potionInventoryPanel);
    fields.Add("sellZoneImage", &SkillInventorySellZone::sellZoneImage);
    fields.Add("binOpenedSprite", &SkillInventorySellZone::binOpenedSprite);
}

void SkillInventorySellZone::OnCreate()
{
    if (!sellZoneImage)
        sellZoneImage = Owner().Get<Image>();
    // Remembered before the bin first opens, as the picture to go back to.
    if (sellZoneImage)
        defaultSprite = sellZoneImage->GetSprite();
}

template <class Card>
void SkillInventorySellZone::Follow(bool listen)
{
    // Removing first means that a repeated call does not leave two listeners. The events are
    // static and the listeners capture `this`, so `OnDisable` has to take them off again.
    Card::DragStarted.Remove(this);
    Card::DragEnded.Remove(this);
    if (!listen)
        return;
    Card::DragStarted.Add(this, [this](Card&) {
        const ShopManager* shop = ShopManager::Instance();
        SetBinOpenedVisual(shop && shop->IsShopOpen());
    });
    Card::DragEnded.Add(this, [this](Card&) { SetBinOpenedVisual(false); });
}

void SkillInventorySellZone::OnEnable()
{
    Follow<SkillInventoryCard>(true);
    Follow<PotionInventoryCard>(true);
}

void SkillInventorySellZone::OnDisable()
{
    Follow<SkillInventoryCard>(false);
    Follow<PotionInventoryCard>(false);
    // With the listeners gone, the end of a drag in progress would no longer close the bin.
    SetBinOpenedVisual(false);
}

void SkillInventorySellZone::OnDrop(const PointerEvent& event)
{
    if (!event.dragged)
        return;
    const Camera* camera = Camera::Main();
    // Without a main camera the screen position is passed on unconverted.
    const Vec2 point = camera ? camera->ScreenToWorld(event.position) : event.position;
    // Whatever is not a sellable skill card is tried as a potion card; `TrySellCard` refuses a
    // null one.
    if (auto* skill = event.dragged->Get<SkillInventoryCard>(); skill && inventoryPanel)
        inventoryPanel->TrySellCard(skill, point);
    else if (potionInventoryPanel)
        potionInventoryPanel->TrySellCard(event.dragged->Get<PotionInventoryCard>(), point);
    SetBinOpenedVisual(false);
}

void SkillInventorySellZone::SetBinOpenedVisual(bool open) const
{
    // Closing works without an opened sprite, but opening then leaves the picture as it is.
    if (sellZoneImage && (!open || binOpenedSprite))
        sellZoneImage->SetSprite(open ? binOpenedSprite : defaultSprite);
}

} // namespace tapgrove

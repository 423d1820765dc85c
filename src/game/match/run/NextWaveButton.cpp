/*
 * Binds one click handler on creation, then decides on each update from the shop and the run
 * whether the button can be pressed.
 */
#include "game/match/run/NextWaveButton.h"

#include "engine/ui/controls/Button.h"
#include "game/match/run/HumanManager.h"
#include "game/progression/shop/ShopManager.h"

namespace tapgrove {

void NextWaveButton::OnCreate()
{
    button = Owner().GetOrAdd<Button>();
    button->onClick.Add(this, [] {
        if (HumanManager::IsShopOpen())
            ShopManager::Instance()->CloseShop();
        else if (const Ref<HumanManager> run = HumanManager::Instance())
            run->AdvanceWaveFromButton();
    });
}

void NextWaveButton::OnUpdate()
{
    const HumanManager* run = HumanManager::Instance();
    const bool fieldIsOpen = run && !run->IsInteractionLocked() && !run->IsWaveClearPending();
    // An open shop keeps the button usable even with no run or a locked field, so that the shop
    // can be closed.
    button->SetInteractable(fieldIsOpen || HumanManager::IsShopOpen());
}

} // namespace tapgrove

/*
 * Shows the listed weapons in a fixed set of slots and carries one tap through to the end. Show
 * cleans the manager's list, binds a weapon to each slot it needs and starts the pop-in. A tap
 * comes back from the slot to SelectWeapon, which marks the slot, updates the preview, selects and
 * saves the weapon, reports it and then calls Hide. The caller's callback is held from Show until
 * Hide, so it serves one showing.
 */
#include "game/progression/weapons/WeaponSelectionPanel.h"

#include "engine/content/Fields.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "game/match/save/SaveGameManager.h"
#include "game/progression/weapons/WeaponManager.h"

namespace tapgrove {
namespace {

// The slots overlap as they grow: the third starts after 0.15 seconds and is full size at 0.35.
constexpr float PopSeconds = 0.2f;
constexpr float PopStagger = 0.075f;

} // namespace

void WeaponSelectionPanel::Describe(Fields<WeaponSelectionPanel>& fields)
{
    fields.Add("panelRoot", &WeaponSelectionPanel::panelRoot);
    fields.Add("optionWidgets", &WeaponSelectionPanel::optionWidgets);
    fields.Add("previewNameLabel", &WeaponSelectionPanel::previewNameLabel);
    fields.Add("previewDamageLabel", &WeaponSelectionPanel::previewDamageLabel);
    fields.Add("previewDescriptionLabel", &WeaponSelectionPanel::previewDescriptionLabel);
    fields.Add("previewAnchor", &WeaponSelectionPanel::previewAnchor);
    fields.Method("Hide", &WeaponSelectionPanel::Hide);
}

void WeaponSelectionPanel::OnCreate()
{
    // Drops the slots left unset, because the loops below use the others without a null check. It
    // comes before the claim, so it happens in a duplicate too.
    std::erase_if(optionWidgets, std::logical_not());
    if (ClaimInstance() && panelRoot)
        panelRoot->SetActive(false);
}

void WeaponSelectionPanel::Show(WeaponCallback onConfirmCallback)
{
    Owner().SetActive(true);
    WeaponManager* manager = WeaponManager::Instance();
    if (!manager)
        return Log::Warning("WeaponManager is missing.");

    // Cleaning must come before the list is read, so that no slot is given a null weapon.
    manager->EnsureWeaponsInitialized();
    const std::vector<Asset<WeaponDefinition>>& weapons = manager->Weapons();
    if (weapons.empty())
        Log::Warning("WeaponSelectionPanel.Show fallback -> using default weapon only: {}",
                     manager->DefaultWeaponName());
    Log::Info("WeaponSelectionPanel.Show -> WeaponManager id:{}, weapons list count:{}", manager->Id(), weapons.size());
    // Cleaning puts the default weapon into the list, so an empty list means that there is no
    // default either. Leaving here keeps the earlier callback and the visible flag as they were.
    if (weapons.empty())
        return Log::Error("WeaponSelectionPanel.Show aborted: no weapons available.");

    onConfirmed = std::move(onConfirmCallback);
    if (panelRoot)
        panelRoot->SetActive(true);
    visible = true;
    Log::Info("WeaponSelectionPanel.Show -> weapons: {}, widgets: {}", weapons.size(), optionWidgets.size());

    for (std::size_t i = 0; i < optionWidgets.size(); ++i) {
        // With three slots and two weapons the third slot is hidden. With more weapons than slots,
        // the ones past the last slot are not offered.
        optionWidgets[i]->Owner().SetActive(i < weapons.size());
        if (i < weapons.size())
            optionWidgets[i]->Setup(weapons[i].get(), {this, &WeaponSelectionPanel::SelectWeapon});
    }
    PopIn();
}

void WeaponSelectionPanel::PopIn()
{
    // Stops the sequence of an earlier showing, which would otherwise drive the same scales as the
    // new one.
    popIn.Kill();
    popIn = Tweens::NewSequence();
    for (std::size_t i = 0; i < optionWidgets.size(); ++i) {
        SceneObject& slot = optionWidgets[i]->Owner();
        // Shrunk at once and not when its turn comes, or a later slot would stand at full size
        // until its tween began.
        slot.SetLocalScale(Vec2(0));
        popIn.Insert(float(i) * PopStagger, Tweens::Scale(slot, Vec2(1), PopSeconds).SetEase(Ease::OutSine));
    }
}

void WeaponSelectionPanel::SelectWeapon(const WeaponDefinition* weapon)
{
    for (const Ref<WeaponOptionWidget>& slot : optionWidgets)
        slot->SetSelected(slot->BoundWeapon() == weapon);
    // The weapon must not be null. That holds for taps, as a slot calls back only when it has a
    // weapon.
    ShowPreview(*weapon);

    WeaponManager* manager = WeaponManager::Instance();
    // Saves only after the manager has accepted the weapon, and not while a load is pending. The
    // callback below runs in either case.
    if (manager && manager->TrySelectWeapon(weapon) && !SaveGameManager::IsLoadPending())
        SaveGameManager::SaveGame();
    // Has to come before Hide, which empties the callback.
    onConfirmed(weapon);
    Hide();
}

void WeaponSelectionPanel::ShowPreview(const WeaponDefinition& weapon)
{
    WeaponLabels{previewNameLabel, previewDamageLabel, previewDescriptionLabel}.Show(&weapon);
    // Comes before the early return, so a weapon without a template does not leave the previous
    // weapon's preview standing.
    ClearPreview();
    if (!weapon.PreviewTemplate() || !previewAnchor)
        return;
    // Parented to the anchor on creation, so the offset and scale set next are relative to it.
    preview = Instantiate(*weapon.PreviewTemplate(), {.parent = previewAnchor});
    preview->SetLocalPosition(weapon.PreviewOffset());
    preview->SetLocalScale(weapon.PreviewScale());
}

void WeaponSelectionPanel::ClearPreview()
{
    if (preview)
        preview->Destroy();
}

void WeaponSelectionPanel::Hide()
{
    ClearPreview();
    onConfirmed = {};
    visible = false;
}

} // namespace tapgrove

/*
 * Fills one slot of the picker with a weapon and turns a tap on it into a callback. Setup binds
 * the weapon and the callback, and HandleClick later uses both. The slot does not mark itself as
 * selected: its owner does so through SetSelected, since only the owner knows the other slots. The
 * label code is shared with the panel's preview.
 */
#include "game/progression/weapons/WeaponOptionWidget.h"

#include "engine/content/Fields.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/match/TrackingData.h"
#include "game/progression/weapons/WeaponDefinition.h"

namespace tapgrove {

void WeaponLabels::Show(const WeaponDefinition* weapon) const
{
    if (name)
        name->SetText(weapon ? weapon->DisplayName() : "--");
    if (damage)
        damage->SetText(weapon ? weapon->DamageText() : "--");
    if (description)
        description->SetText(weapon ? weapon->GetFormattedDescription() : "");
}

void WeaponOptionWidget::Describe(Fields<WeaponOptionWidget>& fields)
{
    fields.Add("selectButton", &WeaponOptionWidget::selectButton);
    fields.Add("nameLabel", &WeaponOptionWidget::nameLabel);
    fields.Add("damageLabel", &WeaponOptionWidget::damageLabel);
    fields.Add("descriptionLabel", &WeaponOptionWidget::descriptionLabel);
    fields.Add("iconImage", &WeaponOptionWidget::iconImage);
    fields.Add("selectedIndicator", &WeaponOptionWidget::selectedIndicator);
    fields.Add("btnName", &WeaponOptionWidget::btnName);
}

void WeaponOptionWidget::OnCreate()
{
    // Subscribed once here and not in Setup, which runs again whenever the panel is shown and
    // would otherwise add a handler each time.
    if (selectButton)
        selectButton->onClick.Add(this, &WeaponOptionWidget::HandleClick);
}

void WeaponOptionWidget::Setup(const WeaponDefinition* weapon, WeaponCallback callback)
{
    boundWeapon = weapon;
    onSelected = std::move(callback);
    WeaponLabels{nameLabel, damageLabel, descriptionLabel}.Show(weapon);
    if (iconImage) {
        iconImage->SetSprite(weapon ? weapon->Icon() : Sprite());
        // Asks the image for the sprite it now holds, so a weapon without an icon and a slot
        // without a weapon both hide it.
        iconImage->SetEnabled(bool(iconImage->GetSprite()));
    }
    if (selectButton)
        selectButton->SetInteractable(weapon != nullptr);
    // Slots are reused, so a mark left from an earlier showing has to go.
    SetSelected(false);
}

void WeaponOptionWidget::SetSelected(bool selected)
{
    if (selectedIndicator)
        selectedIndicator->SetActive(selected);
}

void WeaponOptionWidget::HandleClick()
{
    // The callback runs first, so the choice has been made and passed on before the click is
    // logged.
    if (boundWeapon)
        onSelected(boundWeapon);
    TrackingData::LogUiClick(btnName);
    // The level id comes from the slot and not from the weapon, so renaming a slot in the data
    // changes the stored id too.
    Prefs::SetString(TrackingData::LevelIdPrefKey, btnName);
    Prefs::Save();
}

} // namespace tapgrove

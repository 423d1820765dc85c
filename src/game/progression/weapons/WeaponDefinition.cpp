/*
 * Ties a weapon's private fields to the names that authored data uses, with limits on the numbers,
 * and builds the two texts that a plain getter cannot give. The description starts from the
 * localized text, or the authored one in its place, and then has one bonus written into it.
 * Neither text method changes the weapon, so both can be called at any time once its data is
 * loaded.
 */
#include "game/progression/weapons/WeaponDefinition.h"

#include "engine/content/Fields.h"

namespace tapgrove {

void WeaponDefinition::Describe(Fields<WeaponDefinition>& fields)
{
    fields.Add("weaponId", &WeaponDefinition::weaponId);
    fields.Add("displayName", &WeaponDefinition::displayName);
    fields.Add("description", &WeaponDefinition::description);
    fields.Add("localizedDisplayName", &WeaponDefinition::localizedDisplayName);
    fields.Add("localizedDescription", &WeaponDefinition::localizedDescription);

    // Nothing here ties the two damage fields to each other. With a minimum of 12 and a maximum of
    // 8, MinDamage() gives 8, so the range shrinks to 8-8 and never runs backwards.
    fields.Add("minDamage", &WeaponDefinition::minDamage).Min(0);
    fields.Add("maxDamage", &WeaponDefinition::maxDamage).Min(0);
    fields.Add("extraCoinsPerKill", &WeaponDefinition::extraCoinsPerKill).Min(0);
    // A fraction, not a percentage: 0.25 is shown to the player as 25.
    fields.Add("bonusCriticalChance", &WeaponDefinition::bonusCriticalChance).Range(0, 1);
    fields.Add("clicksRestoredOnCritical", &WeaponDefinition::clicksRestoredOnCritical).Min(0);
    fields.Add("ignoreArmor", &WeaponDefinition::ignoreArmor);
    // The limit has to let 0 through, since 0 means that the weapon overrides nothing.
    fields.Add("criticalMultiplierOverride", &WeaponDefinition::criticalMultiplierOverride).Min(0);

    fields.Add("icon", &WeaponDefinition::icon);
    fields.Add("previewTemplate", &WeaponDefinition::previewTemplate);
    fields.Add("previewOffset", &WeaponDefinition::previewOffset);
    fields.Add("previewScale", &WeaponDefinition::previewScale);
    fields.Add("hitVfxTemplate", &WeaponDefinition::hitVfxTemplate);
    fields.Add("criticalHitVfxTemplate", &WeaponDefinition::criticalHitVfxTemplate);
    fields.Add("parentHitVfxToPivot", &WeaponDefinition::parentHitVfxToPivot);

    fields.Add("cursorIdleTexture", &WeaponDefinition::cursorIdleTexture);
    fields.Add("cursorIdleHotspot", &WeaponDefinition::cursorIdleHotspot);
    fields.Add("cursorPressedTexture", &WeaponDefinition::cursorPressedTexture);
    fields.Add("cursorPressedHotspot", &WeaponDefinition::cursorPressedHotspot);
    fields.Add("cursorPressedOffset", &WeaponDefinition::cursorPressedOffset);
    fields.Add("cursorScale", &WeaponDefinition::cursorScale).Min(0.01);
    fields.Add("defaultCursorScale", &WeaponDefinition::defaultCursorScale).Min(0.01);
}

std::string WeaponDefinition::GetFormattedDescription() const
{
    std::string text = Description();
    if (text.find("{0}") == std::string::npos)
        return text;

    // The order of the tests decides which bonus is named when there are several: coins, then
    // restored clicks, then critical chance, with the multiplier left for when none of them is
    // above 0. A weapon with 2 extra coins and a chance of 0.25 shows 2; without the coins it
    // shows 25.
    FormatArg bonus = criticalMultiplierOverride;
    if (extraCoinsPerKill > 0)
        bonus = extraCoinsPerKill;
    else if (clicksRestoredOnCritical > 0)
        bonus = clicksRestoredOnCritical;
    else if (bonusCriticalChance > 0)
        bonus = RoundToInt(bonusCriticalChance * 100);
    return FormatOr(text, text, bonus);
}

std::string WeaponDefinition::DamageText() const
{
    // Goes through the getters and not the fields, so that the text shows the corrected minimum.
    return Format("{0}-{1}", MinDamage(), MaxDamage());
}

} // namespace tapgrove

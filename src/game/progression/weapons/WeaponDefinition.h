#pragma once

#include "engine/content/Assets.h"
#include "engine/localization/LocalizedText.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace tapgrove {

/// A weapon: the range of a click's damage, its bonuses and its looks. Authored in `data/weapons/`, and the same
/// weapon is always the same pointer.
class WeaponDefinition {
public:
    static void Describe(Fields<WeaponDefinition>& fields);

    /// Its identity in the save file.
    const std::string& WeaponId() const { return weaponId; }
    std::string DisplayName() const { return localizedDisplayName.TextOr(displayName); }
    std::string Description() const { return localizedDescription.TextOr(description); }
    /// The description, with the weapon's first bonus in place of "{0}".
    std::string GetFormattedDescription() const;
    /// Such as "8-12".
    std::string DamageText() const;

    int MinDamage() const { return std::min(minDamage, maxDamage); }
    int MaxDamage() const { return maxDamage; }
    int ExtraCoinsPerKill() const { return extraCoinsPerKill; }
    float BonusCriticalChance() const { return bonusCriticalChance; }
    int ClicksRestoredOnCritical() const { return clicksRestoredOnCritical; }
    bool IgnoreArmor() const { return ignoreArmor; }
    /// 0 leaves the skill engine's multiplier in force.
    float CriticalMultiplierOverride() const { return criticalMultiplierOverride; }

    const Sprite& Icon() const { return icon; }
    const SceneObject* PreviewTemplate() const { return previewTemplate; }
    Vec2 PreviewOffset() const { return previewOffset; }
    Vec2 PreviewScale() const { return previewScale; }
    const SceneObject* HitVfxTemplate() const { return hitVfxTemplate; }
    const SceneObject* CriticalHitVfxTemplate() const { return criticalHitVfxTemplate; }
    bool ParentHitVfxToPivot() const { return parentHitVfxToPivot; }

private:
    std::string weaponId;
    std::string displayName;
    std::string description;
    LocalizedText localizedDisplayName;
    LocalizedText localizedDescription;

    int minDamage = 1;
    int maxDamage = 1;
    int extraCoinsPerKill = 0;
    float bonusCriticalChance = 0;
    int clicksRestoredOnCritical = 0;
    bool ignoreArmor = false;
    float criticalMultiplierOverride = 0;

    Sprite icon;
    Template<SceneObject> previewTemplate;
    Vec2 previewOffset{0};
    Vec2 previewScale{1};
    Template<SceneObject> hitVfxTemplate;
    Template<SceneObject> criticalHitVfxTemplate;
    bool parentHitVfxToPivot = true;

    // A weapon may carry a cursor, though the game shows none.
    Sprite cursorIdleTexture;
    Vec2 cursorIdleHotspot{0};
    Sprite cursorPressedTexture;
    Vec2 cursorPressedHotspot{0};
    Vec2 cursorPressedOffset{0};
    float cursorScale = 1;
    float defaultCursorScale = 1;
};

} // namespace tapgrove

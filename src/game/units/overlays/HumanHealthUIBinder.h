#pragma once

#include "engine/tween/Tween.h"
#include "game/units/overlays/OverlayBinder.h"

#include <optional>

namespace tapgrove {

class HumanBase;
class Slider;
class Text;

/// A health bar with a trailing bar, a text and an armor badge. It reads a human every frame or, in manual mode, shows
/// the numbers it is given.
class HumanHealthUIBinder : public OverlayBinder {
public:
    using HumanWorldOffsetType = HumanProfession;
    enum class ResourceWorldOffsetType { Default, ResourceTree, Mineral, BerryBush };

    static void Describe(Fields<HumanHealthUIBinder>& fields);

    void OnLateUpdate() override;

    void Initialize(HumanBase* human, Camera* camera = nullptr);
    void InitializeManual(SceneObject* targetTransform, Camera* camera = nullptr);
    void SetManualStats(int current, int max, int armor);
    void ApplyResourceWorldOffset(ResourceWorldOffsetType type);

private:
    struct Stats {
        int current = 0;
        int max = 1;
        int armor = 0;

        bool operator==(const Stats&) const = default;
    };

    void ShowTarget();
    void Show(int current, int max, int armor);
    void ShowTrailingBar(const Stats& stats);
    void ShowArmor(int armor) const;

    Ref<Slider> healthSlider;
    Ref<Slider> delayedHealthSlider;
    float delayedBarDelay = 0.18f;
    float delayedBarDuration = 0.4f;
    Ease delayedBarEase = Ease::OutCubic;
    Ref<Text> healthText;
    Ref<Text> armorText;
    Ref<SceneObject> armorContainer;
    Vec2 treeWorldOffset{0, 1.4f};
    Vec2 mineralWorldOffset{0, 1.4f};
    Vec2 berryBushWorldOffset{0, 1.4f};

    Ref<HumanBase> target;
    std::optional<Stats> shown;
    Tween delayedHealthTween;
};

} // namespace tapgrove

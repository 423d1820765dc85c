/*
 * Draws a unit's health as a main bar, a trailing bar, a text and an armor badge. With a target
 * set, each late update pulls its numbers; in manual mode they come in through `SetManualStats`.
 * Both ways end in `Show`, which limits the numbers and touches the widgets only when they differ
 * from `shown`.
 */
#include "game/units/overlays/HumanHealthUIBinder.h"

#include "engine/content/Fields.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/presentation/tweening/TweenService.h"
#include "game/units/humans/HumanBase.h"

#include <algorithm>

namespace tapgrove {

void HumanHealthUIBinder::Describe(Fields<HumanHealthUIBinder>& fields)
{
    using Self = HumanHealthUIBinder;
    fields.Include<OverlayBinder>();
    fields.Add("healthSlider", &Self::healthSlider);
    fields.Add("delayedHealthSlider", &Self::delayedHealthSlider);
    fields.Add("delayedBarDelay", &Self::delayedBarDelay).Min(0);
    fields.Add("delayedBarDuration", &Self::delayedBarDuration).Min(0);
    fields.Add("delayedBarEase", &Self::delayedBarEase);
    fields.Add("healthText", &Self::healthText);
    fields.Add("armorText", &Self::armorText);
    fields.Add("armorContainer", &Self::armorContainer);
    fields.Add("treeWorldOffset", &Self::treeWorldOffset);
    fields.Add("mineralWorldOffset", &Self::mineralWorldOffset);
    fields.Add("berryBushWorldOffset", &Self::berryBushWorldOffset);
}

void HumanHealthUIBinder::Initialize(HumanBase* human, Camera* camera)
{
    target = human;
    Follow(human ? &human->Owner() : nullptr, camera);
    ShowTarget();
}

void HumanHealthUIBinder::InitializeManual(SceneObject* targetTransform, Camera* camera)
{
    // Dropping the target keeps `OnLateUpdate` from replacing the manual numbers with a human's.
    target = nullptr;
    Follow(targetTransform, camera);
}

void HumanHealthUIBinder::SetManualStats(int current, int max, int armor)
{
    target = nullptr;
    Show(current, max, armor);
}

void HumanHealthUIBinder::ApplyResourceWorldOffset(ResourceWorldOffsetType type)
{
    // Indexed by the enum's value, so the order must stay that of `ResourceWorldOffsetType`:
    // `Mineral` is 2 and picks `mineralWorldOffset`.
    const Vec2 offsets[] = {defaultWorldOffset, treeWorldOffset, mineralWorldOffset, berryBushWorldOffset};
    worldOffset = offsets[static_cast<int>(type)];
}

void HumanHealthUIBinder::OnLateUpdate()
{
    ShowTarget();
    // Comes after `ShowTarget`, so that a trailing tween started in this frame already counts as
    // movement.
    SetStill(!delayedHealthTween);
    OverlayBinder::OnLateUpdate();
}

void HumanHealthUIBinder::ShowTarget()
{
    if (target)
        Show(target->HP(), target->GetMaxHP(), target->GetArmorValue());
}

void HumanHealthUIBinder::Show(int current, int max, int armor)
{
    // A maximum of at least 1 keeps the bounds of the clamp in order: 5 of 0 becomes 1/1, and -3
    // of 10 becomes 0/10.
    max = std::max(1, max);
    const Stats stats{std::clamp(current, 0, max), max, armor};
    // An empty `shown` equals no stats, so the first call gets through even with 0/1.
    if (stats == shown)
        return;

    SetStill(false);
    if (healthSlider) {
        healthSlider->SetMaxValue(static_cast<float>(max));
        healthSlider->SetValue(static_cast<float>(stats.current));
    }
    if (delayedHealthSlider)
        ShowTrailingBar(stats);
    if (healthText)
        healthText->SetText(Format("{0}/{1}", stats.current, max));
    if (armorText)
        ShowArmor(armor);
    // Stored last, because `ShowTrailingBar` compares against the previous numbers.
    shown = stats;
}

void HumanHealthUIBinder::ShowTrailingBar(const Stats& stats)
{
    delayedHealthSlider->SetMaxValue(static_cast<float>(stats.max));
    // When only the maximum or the armor changed, a running trail goes on instead of starting its
    // delay again.
    if (delayedHealthTween && shown->current == stats.current)
        return;

    delayedHealthTween.Kill();
    const auto goal = static_cast<float>(stats.current);
    // Only a bar above its goal trails. A drop from 80 to 50 slides, while a rise from 50 to 70
    // jumps. A heal to 70 with the bar still at 80 slides down to 70.
    if (delayedHealthSlider->Value() > goal && TweenService::Instance()) {
        delayedHealthTween = TweenService::AnimateSliderValue(delayedHealthSlider, goal, delayedBarDelay,
                                                              delayedBarDuration, delayedBarEase);
    } else {
        delayedHealthSlider->SetValue(goal);
    }
}

void HumanHealthUIBinder::ShowArmor(int armor) const
{
    if (armor > 0)
        armorText->SetText(std::to_string(armor));
    armorText->Owner().SetActive(armor > 0);
    // Without an authored container the text's parent serves as the badge; if there is no parent
    // either, only the text is hidden.
    if (SceneObject* badge = armorContainer ? armorContainer.Get() : armorText->Owner().Parent())
        badge->SetActive(armor > 0);
}

} // namespace tapgrove

#include "engine/ui/controls/Button.h"

#include "engine/content/Fields.h"
#include "engine/core/Time.h"
#include "engine/ui/UiEvents.h"

#include <algorithm>

namespace tapgrove {
namespace {

constexpr Color PressedTint{0.8f, 0.8f, 0.8f};
constexpr Color DisabledTargetTint{0.85f, 0.78f, 0.9f};
constexpr Color DisabledTint{0.78f, 0.78f, 0.78f};

/// A large button changes by some units rather than by a share of its size.
constexpr float SwellShare = 0.05f;
constexpr float MaxSwell = 16;

/// How fast a new look is approached, per second of real time.
constexpr float EaseRate = 24;

} // namespace

void Button::Describe(Fields<Button>& fields)
{
    fields.Include<Control>();
    fields.Add("onClick", &Button::calls);
    fields.Add("targetGraphic", &Button::targetGraphic);
    fields.Add("showsState", &Button::showsState);
}

void Button::OnEnable()
{
    look = WantedLook();
    justEnabled = true;
}

void Button::OnLateUpdate()
{
    // A button that appears has its look from the start, whatever was set on it after its enable step.
    const float step = std::exchange(justEnabled, false) ? 1 : Clamp01(EaseRate * Time::UnscaledDelta());
    const Look wanted = WantedLook();
    look = {Lerp(look.targetTint, wanted.targetTint, step), Lerp(look.tint, wanted.tint, step),
            Lerp(look.scale, wanted.scale, step)};
}

void Button::Click()
{
    if (!CanInteract())
        return;
    for (const AuthoredCall& call : calls)
        Log::Guarded([&] { call.Invoke(); });
    onClick.Raise();
}

Graphic* Button::TargetGraphic() const
{
    return targetGraphic ? targetGraphic.Get() : Owner().Get<Graphic>();
}

void Button::SetShowsState(bool value)
{
    showsState = value;
    look = WantedLook();
}

Button::Look Button::WantedLook() const
{
    if (!showsState)
        return {};
    if (!CanInteract())
        return {DisabledTargetTint, DisabledTint};
    if (!UiEvents::IsHovered(Owner()))
        return {};
    const float swell = std::min(SwellShare, MaxSwell / std::max({Owner().Size().x, Owner().Size().y, 1.0f}));
    if (UiEvents::Pressed() == &Owner())
        return {.targetTint = PressedTint, .scale = 1 - swell};
    return {.scale = 1 + swell};
}

} // namespace tapgrove

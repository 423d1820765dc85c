/*
 * Flies one number across the canvas. Initialize must come first, as it sets the manager, style
 * and velocity; OnUpdate then moves the number under gravity until its lifetime is over and hands
 * it back for reuse.
 */
#include "game/presentation/effects/DamageNumber.h"

#include "engine/content/Fields.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/presentation/effects/DamageNumberManager.h"

namespace tapgrove {

void DamageNumber::Describe(Fields<DamageNumber>& fields)
{
    fields.Add("textField", &DamageNumber::textField);
    fields.Add("canvasGroup", &DamageNumber::canvasGroup);
}

void DamageNumber::OnCreate()
{
    // ShowProgress uses the group without a check, so it has to exist from here on.
    if (!canvasGroup)
        canvasGroup = Owner().GetOrAdd<CanvasGroup>();
}

void DamageNumber::Initialize(DamageNumberManager& owner, Vec2 screenPoint, std::string_view text,
                              const DamageNumberStyle& look)
{
    manager = owner;
    style = look;
    // OnUpdate divides by the lifetime, so it must stay above zero.
    style.lifetime = std::max(0.1f, style.lifetime);
    elapsed = 0;
    if (textField) {
        textField->SetText(text);
        textField->SetFontSize(style.fontSize);
    }
    // A reused number still has the faded look of its last flight, which this resets.
    ShowProgress(0);
    Owner().SetPosition(screenPoint);

    RandomStream& random = Random::Effects();
    // An angle of 78 with a variance of 8 gives 70 to 86; about half the launches are then
    // mirrored to the other side.
    const float angle = style.launchAngle + random.Range(-style.launchAngleVariance, style.launchAngleVariance);
    velocity = Direction(angle) * style.launchSpeed;
    if (style.randomizeHorizontalDirection && random.Value() > 0.5f)
        velocity.x = -velocity.x;
}

void DamageNumber::OnUpdate()
{
    if (!manager)
        return;
    const float delta = Time::Delta();
    elapsed += delta;
    velocity.y += style.gravity * delta;
    Owner().SetAnchoredPosition(Owner().AnchoredPosition() + velocity * delta);
    ShowProgress(Clamp01(elapsed / style.lifetime));
    if (elapsed >= style.lifetime)
        manager->Release(*this);
}

void DamageNumber::ShowProgress(float progress) const
{
    const float alpha = Clamp01(style.alphaCurve.Evaluate(progress, 1));
    canvasGroup->SetAlpha(alpha);
    Owner().SetLocalScale(Vec2(std::max(0.01f, style.scaleCurve.Evaluate(progress, 1))));
    if (textField)
        textField->SetColor(style.color.WithAlpha(style.color.a * alpha));
}

} // namespace tapgrove

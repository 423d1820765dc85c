/*
 * Turns damage amounts into flying numbers on a canvas. ShowNumber picks a style, converts the
 * world position to the screen, takes a number from the pool or a new instance, and starts it. The
 * number calls Release when its time is up, which closes the circle.
 */
#include "game/presentation/effects/DamageNumberManager.h"

#include "engine/content/Fields.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "game/presentation/effects/DamageNumber.h"

namespace tapgrove {

void DamageNumberManager::Describe(Fields<DamageNumberManager>& fields)
{
    fields.Add("numberTemplate", &DamageNumberManager::numberTemplate);
    fields.Add("canvas", &DamageNumberManager::canvas);
    fields.Add("targetCamera", &DamageNumberManager::targetCamera);
    fields.Add("sortingOrder", &DamageNumberManager::sortingOrder);
    fields.Add("humanStyle", &DamageNumberManager::humanStyle);
    fields.Add("resourceStyle", &DamageNumberManager::resourceStyle);
}

void DamageNumberManager::OnCreate()
{
    if (!ClaimInstance())
        return;
    // An authored canvas is used if there is one; otherwise one is built as a child of this
    // object.
    if (!canvas) {
        SceneObject& object = SceneObject::Create("DamageNumberCanvas", &Owner());
        canvas = object.Add<Canvas>();
        object.Add<CanvasScaler>();
    }
    canvas->SetSortingOrder(sortingOrder);
    if (!numberTemplate)
        Log::Error("DamageNumberManager on {} has no number template.", Owner().Name());
}

void DamageNumberManager::ShowAt(int amount, const SceneObject* anchor, const DamageNumberStyle& style)
{
    // No anchor means no number, and a negative amount shows as 0.
    if (anchor)
        ShowNumber(std::max(0, amount), anchor->Position(), &style);
}

void DamageNumberManager::ShowNumber(int amount, Vec2 worldPosition, const DamageNumberStyle* style)
{
    if (!numberTemplate || !canvas)
        return;
    const DamageNumberStyle& look = style ? *style : humanStyle;
    const Vec2 start = worldPosition + look.worldOffset;
    // Without any camera the world position is used as the screen position.
    const Camera* camera = targetCamera ? targetCamera.Get() : Camera::Main();

    DamageNumber& number = TakeNumber();
    number.Owner().SetParent(&canvas->Owner());
    // Release switched a pooled number off, so it has to be switched on again.
    number.Owner().SetActive(true);
    number.Initialize(*this, camera ? camera->WorldToScreen(start) : start, std::to_string(amount), look);
}

DamageNumber& DamageNumberManager::TakeNumber()
{
    // The front reference may have gone empty; it is removed all the same, and a new number is
    // made instead.
    DamageNumber* idle = pooled.empty() ? nullptr : pooled.front().Get();
    if (!pooled.empty())
        pooled.pop_front();
    return idle ? *idle : Instantiate(*numberTemplate, {&canvas->Owner()});
}

void DamageNumberManager::Release(DamageNumber& number)
{
    // The number leaves the canvas and waits under the manager, at the back of the queue, so the
    // one idle longest is reused first.
    number.Owner().SetActive(false);
    number.Owner().SetParent(&Owner());
    number.Owner().ResetLocalPose();
    pooled.emplace_back(number);
}

} // namespace tapgrove

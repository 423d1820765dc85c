/*
 * Lists canvases while they are enabled, and sizes a root canvas so that its scaled rectangle
 * covers the screen.
 */
#include "engine/ui/Canvas.h"

#include "engine/content/Fields.h"
#include "engine/platform/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EnabledList.h"

namespace tapgrove {

void Canvas::Describe(Fields<Canvas>& fields)
{
    fields.Add("sortingOrder", &Canvas::sortingOrder);
    fields.Add("overrideSorting", &Canvas::overrideSorting);
    fields.Add("takesHits", &Canvas::takesHits);
}

void Canvas::OnEnable()
{
    EnabledList<Canvas>::Add(this);
    FitToScreen();
}

void Canvas::OnDisable()
{
    EnabledList<Canvas>::Remove(this);
}

Canvas* Canvas::Outer() const
{
    // The search starts at the parent, so a canvas never finds itself.
    const SceneObject* parent = Owner().Parent();
    return parent ? parent->GetInParents<Canvas>() : nullptr;
}

Canvas& Canvas::Root()
{
    Canvas* outer = Outer();
    return outer ? outer->Root() : *this;
}

float Canvas::ScaleFactor()
{
    const CanvasScaler* scaler = Root().Owner().Get<CanvasScaler>();
    return scaler && scaler->IsEnabled() ? scaler->ScaleFor(Screen::Size()) : 1;
}

void Canvas::FitToScreen()
{
    const Vec2 screen = Screen::Size();
    // An empty screen would lead to zero scales and divisions by zero, so the last fit stays.
    if (!IsRoot() || screen.x <= 0 || screen.y <= 0)
        return;
    const float scale = ScaleFactor();
    // At a scale of 2, a 3840 by 2160 screen gives a size of 1920 by 1080, which the local scale
    // brings back to full pixels.
    Owner().SetAnchoring({.sizeDelta = screen / scale});
    Owner().SetLocalScale(Vec2(scale));
    Owner().SetPosition(screen * 0.5f);
}

} // namespace tapgrove

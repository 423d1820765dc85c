/*
 * Draws the enabled canvases back to front and searches them front to back for the graphic under a
 * point. Both go through one sorted list and walk the objects below each canvas, and `Roles` tells
 * both walks where to stop, so a nested canvas with its own sorting is visited only in its own
 * turn. Drawing hands tint and button swelling down by value, so siblings don't affect each other.
 * Hit testing ignores both: a swollen button catches the pointer only within its plain rectangle.
 */
#include "engine/ui/UiCanvases.h"

#include "engine/platform/Screen.h"
#include "engine/render/Painter.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EnabledList.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/controls/Button.h"

#include <algorithm>

namespace tapgrove::UiCanvases {
namespace {

constexpr float InvisibleAlpha = 0.002f;

/// The enabled components of one object that drawing and hit testing care for, found in one pass.
struct Roles {
    explicit Roles(const SceneObject& object)
    {
        for (const auto& component : object.Components()) {
            // Taken before the enabled check, because a disabled canvas must still be known to
            // `LeavesOut`, which cuts off its tree.
            Take(*component, canvas);
            if (!component->IsEnabled())
                continue;
            Take(*component, graphic);
            Take(*component, group);
            Take(*component, button);
        }
    }

    template <class T>
    static void Take(Component& component, T*& role)
    {
        // With two components of a type, the first one keeps the role.
        if (!role)
            role = component.As<T>();
    }

    /// The walk that started at `top` has no business here: the tree is switched off, or has a turn of its own.
    bool LeavesOut(const Canvas& top) const
    {
        return canvas && canvas != &top && (!canvas->IsEnabled() || canvas->OverridesSorting());
    }

    /// Enabled or not.
    Canvas* canvas = nullptr;
    Graphic* graphic = nullptr;
    CanvasGroup* group = nullptr;
    Button* button = nullptr;
};

/// What an object inherits from those above it.
struct Inherited {
    Color tint;
    /// The buttons' swelling and sinking, in screen space.
    Affine swell;
    // An inner button overwrites this for its own subtree, so a graphic can take the target tint
    // only from the nearest button at or above it.
    const Graphic* buttonTarget = nullptr;
    Color targetTint;
};

bool IsSwitchedOn(const Canvas* canvas)
{
    // A disabled outer canvas also switches off those nested in it, even ones that sort
    // themselves.
    return !canvas || (canvas->IsEnabled() && IsSwitchedOn(canvas->Outer()));
}

bool HasOwnTurn(const Canvas& canvas)
{
    // Any other enabled canvas is reached by the walk through its outer canvas; a turn here would
    // draw it twice.
    return (canvas.OverridesSorting() || canvas.IsRoot()) && IsSwitchedOn(&canvas);
}

const std::vector<Canvas*>& BackToFront()
{
    std::vector<Canvas*>& canvases = EnabledList<Canvas>::All();
    std::sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) {
        // The id breaks ties, so canvases of equal order keep their places from frame to frame.
        return std::pair(a->SortingOrder(), a->Id()) < std::pair(b->SortingOrder(), b->Id());
    });
    return canvases;
}

void ApplyLook(const Button& button, Inherited& inherited)
{
    const Button::Look& look = button.CurrentLook();
    const Vec2 center = button.Owner().ToWorld(button.Owner().LocalRect().Center());
    // Scales about the button's centre. With scale 1.05 and the centre at x 200 the offset is -10,
    // so 200 goes to 210 - 10 and stays put.
    inherited.swell = inherited.swell * Affine{{look.scale, 0}, {0, look.scale}, center * (1 - look.scale)};
    inherited.tint = inherited.tint * look.tint;
    inherited.buttonTarget = button.TargetGraphic();
    inherited.targetTint = look.targetTint;
}

void DrawTree(Painter& painter, const SceneObject& object, const Canvas& top, Inherited inherited)
{
    const Roles roles(object);
    // Must precede the check below, so that a group faded to nothing skips its whole subtree.
    // Nested groups multiply: 0.5 within 0.5 gives 0.25.
    if (roles.group)
        inherited.tint.a *= roles.group->Alpha();
    if (roles.LeavesOut(top) || inherited.tint.a < InvisibleAlpha)
        return;
    if (roles.button)
        ApplyLook(*roles.button, inherited);

    // The graphic goes first, so that the children lie on top of it. The locals are captured by
    // reference, so this may run only until `DrawTree` returns.
    const auto draw = [&] {
        if (roles.graphic) {
            const bool isTarget = roles.graphic == inherited.buttonTarget;
            roles.graphic->Draw(painter, inherited.swell * object.Matrix(),
                                isTarget ? inherited.tint * inherited.targetTint : inherited.tint);
        }
        for (const SceneObject* child : object.Children()) {
            if (child->IsActiveSelf())
                DrawTree(painter, *child, top, inherited);
        }
    };
    if (Recording* recording = roles.group ? roles.group->StillRecording() : nullptr)
        painter.DrawRecorded(*recording, inherited.swell * object.Matrix(), inherited.tint, draw);
    else
        draw();
}

bool Covers(const SceneObject& object, Vec2 point)
{
    // The upright bounds reject most points and also flattened objects, before `ToLocal` has to
    // undo their matrix. The local test then decides for rotated objects, whose bounds have
    // corners that the object doesn't fill.
    const Rect bounds = object.WorldRect();
    return bounds.Contains(point) && bounds.Size().x > 0 && bounds.Size().y > 0 &&
           object.LocalRect().Contains(object.ToLocal(point));
}

Graphic* HitInTree(const SceneObject& object, const Canvas& top, Vec2 point)
{
    if (!object.IsActiveSelf() || object.IsDoomed())
        return nullptr;
    const Roles roles(object);
    if (roles.LeavesOut(top) || (roles.canvas && !roles.canvas->TakesHits()) ||
        (roles.group && !roles.group->BlocksRaycasts()))
        return nullptr;
    // The reverse of the drawing order: last child first, and the object's own graphic after all
    // its children.
    for (auto child = object.Children().rbegin(); child != object.Children().rend(); ++child) {
        if (Graphic* hit = HitInTree(**child, top, point))
            return hit;
    }
    return roles.graphic && roles.graphic->IsRaycastTarget() && Covers(object, point) ? roles.graphic : nullptr;
}

} // namespace

void Draw(Painter& painter)
{
    for (const Canvas* canvas : BackToFront()) {
        if (!HasOwnTurn(*canvas))
            continue;
        const SceneObject* parent = canvas->Owner().Parent();
        // Starts from the parent's alpha, because `DrawTree` multiplies in the group on the canvas
        // object itself.
        DrawTree(painter, canvas->Owner(), *canvas, {.tint = {.a = parent ? CanvasGroup::AlphaAt(*parent) : 1}});
    }
}

Graphic* GraphicAt(Vec2 point)
{
    const std::vector<Canvas*>& canvases = BackToFront();
    for (auto each = canvases.rbegin(); each != canvases.rend(); ++each) {
        const Canvas& canvas = **each;
        // The walk checks groups from the canvas object downwards; those above it have to be asked
        // here.
        if (!HasOwnTurn(canvas) || !CanvasGroup::BlocksRaycastsAt(canvas.Owner()))
            continue;
        if (Graphic* hit = HitInTree(canvas.Owner(), canvas, point))
            return hit;
    }
    return nullptr;
}

bool IsVisible(const SceneObject& object)
{
    const Canvas* canvas = object.GetInParents<Canvas>();
    const Vec2 scale = object.WorldScale();
    // Uses the same alpha limit as drawing. An object scaled to zero on either axis counts as
    // hidden wherever it is.
    return object.IsActive() && canvas && IsSwitchedOn(canvas) && CanvasGroup::AlphaAt(object) >= InvisibleAlpha &&
           scale.x != 0 && scale.y != 0 && object.WorldRect().Overlaps({Vec2(0), Screen::Size()});
}

} // namespace tapgrove::UiCanvases

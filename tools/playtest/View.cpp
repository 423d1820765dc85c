/*
 * Walks the scene from its roots and lists what a player could see or touch, with its place in
 * pixels, its texts and whether a tap on its centre would reach it. A tap must first get past the
 * screen's edge and any system overlay, then it is tested against the interface or, for objects
 * with a collider, against the world, where a replaceable rule picks the target. The overlay's own
 * tap areas are added at the end of the list. Lookups by path or text then choose the best of the
 * entries that match.
 */
#include "playtest/View.h"

#include "engine/core/AppLocal.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Screen.h"
#include "engine/platform/SystemOverlay.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiCanvases.h"
#include "engine/ui/UiEvents.h"
#include "game/presentation/IHoverInfoProvider.h"

#include <algorithm>
#include <charconv>

namespace tapgrove {
namespace {

Rect WholeScreen()
{
    return {Vec2(0), Screen::Size()};
}

// Tells things in the world from those of the interface: only an enabled collider on the object
// itself counts, not one on a child.
bool HasCollider(const SceneObject& object)
{
    const Collider* const collider = object.Get<Collider>();
    return collider && collider->IsActiveAndEnabled();
}

/// Null when the object itself shows none.
const std::string* ShownText(const SceneObject& object)
{
    const Text* const text = object.Get<Text>();
    const bool shown = text && text->IsActiveAndEnabled() && text->Alpha() > 0 && !text->GetText().empty() &&
                       UiCanvases::IsVisible(object);
    return shown ? &text->GetText() : nullptr;
}

const SceneObject* LowestAt(Vec2 worldPoint)
{
    const SceneObject* lowest = nullptr;
    for (const Collider* hit : Physics::OverlapPoint(worldPoint)) {
        // Where colliders overlap, the one whose owner stands lowest wins; at equal height the
        // later hit does.
        if (!lowest || hit->Owner().Position().y <= lowest->Position().y)
            lowest = &hit->Owner();
    }
    return lowest;
}

struct CurrentPressRule {
    // Holds until `SetPressRule` puts another rule in its place.
    PressRule targetAt = LowestAt;
};

bool WouldTapReachInWorld(const SceneObject& object, Vec2 point)
{
    // Whatever the interface has at this point takes the tap before the world can.
    if (UiEvents::HitTest(point))
        return false;
    // Needs a main camera. `Collect` lists objects with a collider only when there is one.
    const SceneObject* target = AppLocal<CurrentPressRule>().targetAt(Camera::Main()->ScreenToWorld(point));
    // Asks whether the object lies within the target, so a part counts when the rule names the
    // whole.
    return target && object.IsWithin(*target);
}

bool IsOpenToTaps(Vec2 point)
{
    const SystemOverlay* const overlay = SystemOverlay::Current();
    return WholeScreen().Contains(point) && !(overlay && (overlay->IsFullScreen() || overlay->Covers(point)));
}

ScreenObject Describe(SceneObject& object, View::Care care)
{
    ScreenObject seen{.object = object, .id = object.Id(), .path = object.Path(), .rect = ScreenRectOf(object)};
    for (const auto& component : object.Components())
        seen.components.push_back(component->Type().name);

    // A glance skips the hit test for anything but buttons, so their `tappable` is false without
    // having been tested.
    seen.tappable = (care == View::Care::Full || seen.Has("Button")) && IsTappable(object);

    std::vector<std::string> texts;
    // Gathers the whole subtree, so a button carries the words of its label. The same line can
    // thus turn up on a parent and on its child, which `BestFit` has to sort out.
    object.ForEachInTree([&](const SceneObject& each) {
        if (const std::string* text = ShownText(each))
            texts.push_back(*text);
    });
    seen.text = Join(texts, "\n");
    if (const auto* provider = object.GetInParents<IHoverInfoProvider>())
        seen.hover = provider->GetHoverInfo();
    return seen;
}

void Collect(SceneObject& object, View::Care care, std::vector<ScreenObject>& objects)
{
    // Leaves out everything below the object as well.
    if (!object.IsActive() || object.IsDoomed())
        return;
    // Something with a collider must overlap the screen. Anything else must show text of its own,
    // or both take pointer events and be visible.
    const bool listed = HasCollider(object) ? Camera::Main() && ScreenRectOf(object).Overlaps(WholeScreen())
                                            : ShownText(object) || (UiEvents::TakesPointerEvents(object) &&
                                                                    UiCanvases::IsVisible(object));
    if (listed)
        objects.push_back(Describe(object, care));
    // Children are visited even when their parent is not listed itself.
    for (SceneObject* child : object.Children())
        Collect(*child, care, objects);
}

// Tappable beats not tappable; between equals, a later one wins only if it lies inside the best so
// far, otherwise the first stays. Of a tappable button and its untappable label the button is
// chosen, and of a tappable panel and a tappable button within it, again the button.
template <class Fits>
std::optional<ScreenObject> BestFit(const std::vector<ScreenObject>& objects, Fits fits)
{
    const ScreenObject* best = nullptr;
    for (const ScreenObject& seen : objects) {
        if (!fits(seen))
            continue;
        const bool inner = best && best->object && seen.object && seen.object->IsWithin(*best->object);
        if (!best || (seen.tappable == best->tappable ? inner : seen.tappable))
            best = &seen;
    }
    return best ? std::optional(*best) : std::nullopt;
}

} // namespace

int NumberAfter(std::string_view text, std::string_view label)
{
    int number = 0;
    // "Coins 12 Round 3" with the label "Round" gives 3. A missing label makes the search start at
    // npos, which finds no digit and gives 0. A minus sign is skipped, "1,200" gives 1, and a
    // number too big for int leaves 0.
    if (const std::size_t digit = text.find_first_of("0123456789", text.find(label)); digit != std::string_view::npos)
        std::from_chars(text.data() + digit, text.data() + text.size(), number);
    return number;
}

void SetPressRule(PressRule rule)
{
    AppLocal<CurrentPressRule>().targetAt = rule;
}

bool IsTappable(const SceneObject& object)
{
    return IsTappableAt(object, ScreenRectOf(object).Center());
}

bool IsTappableAt(const SceneObject& object, Vec2 point)
{
    return IsOpenToTaps(point) &&
           (HasCollider(object) ? WouldTapReachInWorld(object, point) : UiEvents::WouldTapReach(object, point));
}

Rect ScreenRectOf(const SceneObject& object)
{
    const Camera* const camera = Camera::Main();
    // Under a canvas the rectangle is used as it is; only things in the world go through the
    // camera.
    if (!camera || object.GetInParents<Canvas>())
        return object.WorldRect();
    const Collider* const collider = object.GetInChildren<Collider>(Search::Active);
    // Without an active collider the result is a rectangle of no size at the object's position.
    const Rect bounds = collider ? collider->Bounds() : Rect{object.Position(), object.Position()};
    return {camera->WorldToScreen(bounds.min), camera->WorldToScreen(bounds.max)};
}

bool ScreenObject::Has(std::string_view component) const
{
    return std::find(components.begin(), components.end(), component) != components.end();
}

View View::Capture(Care care)
{
    View view{Scene::Name(), Time::Scale()};
    for (SceneObject* root : Scene::Roots())
        Collect(*root, care, view.objects);

    if (const SystemOverlay* const overlay = SystemOverlay::Current()) {
        // An overlay that covers only part of the screen leaves its tap areas in the list but does
        // not count as an ad here.
        view.ad = overlay->IsFullScreen();
        int id = 0;
        // Areas get the ids -1, -2 and so on. They have no scene object, so `BestFit` never takes
        // one as lying inside another.
        for (const SystemOverlay::TapArea& area : overlay->TapAreas())
            view.objects.push_back(
                {.id = --id, .path = area.path, .rect = area.rect, .tappable = true, .text = area.text});
    }
    return view;
}

std::optional<ScreenObject> View::ByPath(std::string_view path) const
{
    // The slash makes only whole names match: "Leave" finds "Shop/Leave" but not
    // "Shop/DoNotLeave".
    const std::string ending = "/" + std::string(path);
    return BestFit(objects, [&](const ScreenObject& seen) { return seen.path == path || seen.path.ends_with(ending); });
}

std::optional<ScreenObject> View::ByText(std::string_view line) const
{
    return BestFit(objects, [line](const ScreenObject& seen) {
        // The line must match in full; `Shows` is the one that accepts a piece.
        const std::vector<std::string_view> lines = Split(seen.text, '\n');
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    });
}

std::vector<ScreenObject> View::WithComponent(std::string_view component) const
{
    std::vector<ScreenObject> found;
    std::copy_if(objects.begin(), objects.end(), std::back_inserter(found),
                 [component](const ScreenObject& seen) { return seen.Has(component); });
    return found;
}

int View::NumberAt(std::string_view path) const
{
    const std::optional<ScreenObject> seen = ByPath(path);
    // 0 can mean that the object is missing or that its text has no digits.
    return seen ? NumberAfter(seen->text) : 0;
}

bool View::Shows(std::string_view piece) const
{
    return std::any_of(objects.begin(), objects.end(),
                       [piece](const ScreenObject& seen) { return seen.text.find(piece) != std::string::npos; });
}

} // namespace tapgrove

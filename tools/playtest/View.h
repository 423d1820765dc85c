#pragma once

#include "engine/scene/SceneObject.h"

#include <optional>
#include <string>
#include <vector>

namespace tapgrove {

/// Something on screen that shows text, has a collider or takes pointer events.
struct ScreenObject {
    bool Has(std::string_view component) const;

    /// Empty for what the system overlay shows.
    Ref<SceneObject> object;
    int id = 0;
    std::string path;
    std::vector<std::string> components;
    /// In pixels from the bottom left.
    Rect rect;
    /// A tap at the centre would reach it, and it is interactable.
    bool tappable = false;
    /// What it and its children show, joined by line breaks.
    std::string text;
    std::string hover;
};

/// What a player sees at one moment. Of several objects that fit a search, the first tappable one is preferred.
struct View {
    /// Finding out what a tap would reach is most of the work, so a `Glance` does it for buttons alone.
    enum class Care { Full, Glance };

    static View Capture(Care care = Care::Full);

    /// By its path, or the end of it: "Close", "Shop/Close".
    std::optional<ScreenObject> ByPath(std::string_view path) const;
    /// By one whole line of its text; the innermost that fits.
    std::optional<ScreenObject> ByText(std::string_view line) const;
    std::vector<ScreenObject> WithComponent(std::string_view component) const;
    /// Whether any text on screen holds this piece.
    bool Shows(std::string_view piece) const;
    /// The first number in the text of what `ByPath` finds; 0 when there is none.
    int NumberAt(std::string_view path) const;

    std::string scene;
    float timeScale = 1;
    /// A full-screen ad is up.
    bool ad = false;
    /// Parents first.
    std::vector<ScreenObject> objects;
};

/// The first number in a text from `label` on; 0 when there is none.
int NumberAfter(std::string_view text, std::string_view label = {});
/// Says what a press at a world point goes to, if anything.
using PressRule = const SceneObject* (*)(Vec2 worldPoint);
/// For this run of the app. Without it, a press goes to the collider whose object stands lowest.
void SetPressRule(PressRule rule);
/// Whether a tap at its centre would reach it now, and it is interactable.
bool IsTappable(const SceneObject& object);
/// The same for a tap at a point of the screen.
bool IsTappableAt(const SceneObject& object, Vec2 point);
/// Where an object is on screen: its rectangle under a canvas, else its collider's bounds, else just its position.
Rect ScreenRectOf(const SceneObject& object);

} // namespace tapgrove

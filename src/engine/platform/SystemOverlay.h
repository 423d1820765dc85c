#pragma once

#include "engine/core/Math.h"
#include "engine/core/Object.h"

#include <optional>
#include <string>
#include <vector>

namespace tapgrove {

class Painter;

/// What the device shows above the app, such as an ad network's views. Places are pixels from the bottom left.
class SystemOverlay : public Object {
public:
    struct TapArea {
        /// Such as "Ad/Close".
        std::string path;
        Rect rect;
        std::string text;
    };

    /// Null when there is none, or it was destroyed.
    static SystemOverlay* Current();
    static void SetCurrent(SystemOverlay* overlay);

    /// Once a frame, before the app's steps, and also while the app is suspended.
    virtual void Update() {}
    /// After everything else.
    virtual void Draw(Painter& painter) = 0;

    /// While it is, the scenes and their sound are suspended, between the app's pause and resume, and the overlay gets
    /// all input. Real time and workers go on.
    virtual bool IsFullScreen() const = 0;
    /// A press there is the overlay's: the app sees neither it nor its release.
    virtual bool Covers(Vec2 point) const = 0;
    virtual void OnPress(Vec2 point) = 0;
    /// Where the mouse has gone; empty for a finger, or when it has left the window.
    virtual void OnHover(std::optional<Vec2> /*point*/) {}
    /// Only while full screen.
    virtual void OnEscape() = 0;

    /// What a player could tap, for tools that cannot see.
    virtual std::vector<TapArea> TapAreas() const = 0;
};

} // namespace tapgrove

#pragma once

#include "game/units/humans/HumanProfession.h"
#include "game/units/overlays/ScreenAnchor.h"

#include <string>

namespace tapgrove {

class CanvasGroup;

/// What health bars and bubble anchors have in common: a canvas to live under, a height for each profession, and
/// hiding.
class OverlayBinder : public ScreenAnchor {
public:
    static void Describe(Fields<OverlayBinder>& fields);

    void OnCreate() override;
    void OnLateUpdate() override;

    void ApplyHumanWorldOffset(HumanProfession profession);
    /// It stays hidden until it is shown again.
    void SetVisible(bool value);

protected:
    /// See `CanvasGroup::SetStill`.
    void SetStill(bool value) const;

    Ref<SceneObject> worldCanvasRoot;
    /// The authored `worldOffset`.
    Vec2 defaultWorldOffset{0};

private:
    void UpdateAlpha() const;

    std::string fallbackCanvasName = "WorldHealthCanvas";
    Ref<CanvasGroup> canvasGroup;
    Vec2 lumberjackWorldOffset{0, 1.4f};
    Vec2 minerWorldOffset{0, 1.4f};
    Vec2 berryPickerWorldOffset{0, 1.4f};
    bool hideWhenOffScreen = true;

    bool visible = true;
};

} // namespace tapgrove

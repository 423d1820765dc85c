#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace tapgrove {

class Canvas;
class CanvasGroup;
class Text;

/// A box of text over everything else, at its authored place or beside the pointer. It never takes input.
class HoverTooltipUI : public Component {
public:
    static void Describe(Fields<HoverTooltipUI>& fields);

    void OnCreate() override;

    void Show(std::string_view content, Vec2 screenPosition);
    void Hide() const;
    void OverrideSorting(int order, bool forceOverride);

private:
    void PrepareCanvas();
    void MoveTo(Vec2 screenPoint) const;

    Ref<CanvasGroup> canvasGroup;
    Ref<Text> infoText;
    /// In screen pixels.
    Vec2 screenOffset{16, -16};
    bool followCursor = false;
    Ref<Canvas> tooltipCanvas;
    bool forceOverrideSorting = true;
    int sortingOrder = 5000;
};

} // namespace tapgrove

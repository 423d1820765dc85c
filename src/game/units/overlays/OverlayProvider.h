#pragma once

#include "engine/scene/Component.h"

#include <string_view>

namespace tapgrove {

class Canvas;
class OverlayBinder;

/// Gives its object an overlay on a canvas, and takes the overlay away when it is destroyed.
class OverlayProvider : public Component {
public:
    static void Describe(Fields<OverlayProvider>& fields);

    void OnDestroy() override { RemoveOverlay(); }

    /// Null while there is none.
    OverlayBinder* Overlay() const { return instance; }

protected:
    /// A copy of `source` under the target canvas, else the canvas of that name, else the first one in the scene. With
    /// no canvas at all it warns that it could not resolve `canvasRole`, and gives null.
    template <class Binder>
    Binder* CreateOverlay(const Binder& source, std::string_view canvasRole = "target canvas",
                          std::string_view canvasName = {})
    {
        return static_cast<Binder*>(CopyUnderCanvas(source, canvasRole, canvasName));
    }

    void RemoveOverlay();
    void Warn(std::string_view problem) const;

private:
    OverlayBinder* CopyUnderCanvas(const OverlayBinder& source, std::string_view canvasRole,
                                   std::string_view canvasName);

    Ref<Canvas> targetCanvas;

    Ref<OverlayBinder> instance;
};

} // namespace tapgrove

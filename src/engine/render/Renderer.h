#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace tapgrove {

class Painter;
class SortGroup;

/// Something that draws in the world while it is enabled. A higher `sortingOrder` draws in front; within one order,
/// what stands lower on the screen does. See also `SortGroup`. A subclass that overrides `OnEnable` or `OnDisable`
/// must call the ones here.
class Renderer : public Component {
public:
    static void Describe(Fields<Renderer>& fields);

    /// Draws every enabled renderer, back to front.
    static void DrawAll(Painter& painter, const Affine& view);

    void OnEnable() override;
    void OnDisable() override;

    /// `view` maps the world to the screen. It must not change the scene.
    virtual void Draw(Painter& painter, const Affine& view) = 0;
    /// In world space.
    virtual Rect Bounds() const = 0;

    int sortingOrder = 0;

protected:
    /// What `Painter` takes for design units in the object's own space.
    Affine DesignToScreen(const Affine& view, float pixelsPerUnit = 100) const;

private:
    const SortGroup* Group();

    /// Its place among the enabled renderers.
    std::size_t slot = 0;
    Ref<SortGroup> group;
    /// The parent it had when `group` was looked up.
    Handle groupParent;
    bool groupKnown = false;
};

} // namespace tapgrove

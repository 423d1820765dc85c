#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace tapgrove {

class Painter;

/// Something that a canvas draws in its object's rectangle. An object has at most one; a disabled one is neither
/// drawn nor hit.
class Graphic : public Component {
public:
    static void Describe(Fields<Graphic>& fields);

    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    float Alpha() const { return color.a; }
    void SetAlpha(float value) { color.a = value; }

    /// Whether its rectangle catches the pointer, however transparent it is.
    bool IsRaycastTarget() const { return raycastTarget; }

    /// `matrix` leads from the object's own space to the screen, and `tint` multiplies every colour.
    virtual void Draw(Painter& painter, const Affine& matrix, Color tint) const = 0;

protected:
    Graphic(Color color, bool raycastTarget) : color(color), raycastTarget(raycastTarget) {}

private:
    Color color;
    bool raycastTarget;
};

} // namespace tapgrove

#pragma once

#include "engine/core/Color.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

#include <optional>

namespace tapgrove {

/// Shows a sprite in the world, with its pivot at the object's position.
class SpriteRenderer : public Renderer {
public:
    static void Describe(Fields<SpriteRenderer>& fields);

    void Draw(Painter& painter, const Affine& view) override;
    Rect Bounds() const override;
    /// In the object's own space, in world units.
    Rect LocalBounds() const;

    Sprite sprite;
    Color color;
    bool flipX = false;
    bool flipY = false;
    /// In world units. The sprite is stretched to it (keeping its borders, if it has any), or repeated when `tiled`.
    std::optional<Vec2> size;
    bool tiled = false;

private:
    Rect UnflippedBounds() const;
    Affine Flip() const;
};

} // namespace tapgrove

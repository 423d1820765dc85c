/*
 * Draws one sprite at its object's place, at its natural size or fitted to an authored one.
 * `UnflippedBounds` works out the rectangle in world units, which `Draw` turns into design units
 * for the painter and the bounds methods map through the flip and the object's matrix.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/content/Fields.h"
#include "engine/render/Painter.h"

namespace tapgrove {

void SpriteRenderer::Describe(Fields<SpriteRenderer>& fields)
{
    fields.Include<Renderer>();
    fields.Add("sprite", &SpriteRenderer::sprite);
    fields.Add("color", &SpriteRenderer::color);
    fields.Add("flipX", &SpriteRenderer::flipX);
    fields.Add("flipY", &SpriteRenderer::flipY);
    fields.Add("size", &SpriteRenderer::size);
    fields.Add("tiled", &SpriteRenderer::tiled);
}

void SpriteRenderer::Draw(Painter& painter, const Affine& view)
{
    if (color.a <= 0)
        return;
    const float pixelsPerUnit = sprite.PixelsPerUnit();
    // The flip is applied before the object's matrix, so it mirrors the sprite about its own
    // pivot.
    const Affine toScreen = DesignToScreen(view, pixelsPerUnit) * Flip();
    if (!size)
        return painter.Draw(sprite, toScreen, color);

    // Unflipped, because `toScreen` already holds the flip.
    const Rect bounds = UnflippedBounds();
    const Rect rect{bounds.min * pixelsPerUnit, bounds.max * pixelsPerUnit};
    if (tiled)
        painter.DrawTiled(sprite, toScreen, rect, color);
    else
        painter.DrawSliced(sprite, toScreen, rect, color);
}

Rect SpriteRenderer::Bounds() const
{
    return Owner().Matrix().Bounds(LocalBounds());
}

Rect SpriteRenderer::LocalBounds() const
{
    return Flip().Bounds(UnflippedBounds());
}

Rect SpriteRenderer::UnflippedBounds() const
{
    const Rect natural = sprite.Bounds();
    if (!size)
        return natural;
    // An empty sprite has no size to divide by, so the rectangle is centred instead.
    if (!sprite)
        return Rect::Around(Vec2(0), *size);
    // Scaling both corners keeps the pivot at the same fraction of the sprite: from -0.25 to 0.75,
    // a size of 3 gives -0.75 to 2.25.
    const Vec2 stretch = *size / natural.Size();
    return {natural.min * stretch, natural.max * stretch};
}

Affine SpriteRenderer::Flip() const
{
    return {{flipX ? -1 : 1, 0}, {0, flipY ? -1 : 1}};
}

} // namespace tapgrove

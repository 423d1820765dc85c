/*
 * Draws a sprite or a plain colour, choosing the painter's call by the mode and by whether the
 * sprite has borders.
 */
#include "engine/ui/Image.h"

#include "engine/content/Fields.h"
#include "engine/render/Painter.h"

#include <algorithm>

namespace tapgrove {
namespace {

Rect LargestWithin(const Rect& rect, Vec2 shape)
{
    // The smaller ratio wins: a 50 by 50 shape in a 200 by 100 rectangle has ratios 4 and 2, and
    // becomes 100 by 100.
    const Vec2 ratio = rect.Size() / shape;
    return Rect::Around(rect.Center(), shape * std::min(ratio.x, ratio.y));
}

} // namespace

void Image::Describe(Fields<Image>& fields)
{
    fields.Include<Graphic>();
    fields.Add("sprite", &Image::sprite);
    fields.Add("mode", &Image::mode);
    fields.Add("fillAmount", &Image::fillAmount).Range(0, 1);
    fields.Add("borderScale", &Image::borderScale).Min(0);
}

void Image::Draw(Painter& painter, const Affine& matrix, Color tint) const
{
    const Rect& rect = Owner().LocalRect();
    // Narrowed for plain colours and bordered sprites; a fill amount of 0 leaves no width, and
    // nothing is drawn.
    const Rect shown = mode == Mode::Filled ? Rect{rect.min, rect.At({fillAmount, 1})} : rect;
    if (shown.Size().x <= 0 || shown.Size().y <= 0)
        return;

    tint = tint * GetColor();
    // A missing sprite is handled first, since the later branches ask it for its size or borders.
    // A filled sprite without borders gets the whole rectangle plus the share to show, so it is
    // cut off, not squeezed.
    if (!sprite)
        painter.FillRect(matrix, shown, tint);
    else if (mode == Mode::KeepAspect)
        painter.DrawStretched(sprite, matrix, LargestWithin(rect, sprite.Size()), tint);
    else if (mode == Mode::Tiled)
        painter.DrawTiled(sprite, matrix, rect, tint);
    else if (mode == Mode::Filled && sprite.GetBorders() == Borders{})
        painter.DrawPart(sprite, matrix, rect, {{0, 0}, {fillAmount, 1}}, tint);
    else
        painter.DrawSliced(sprite, matrix, shown, tint, borderScale);
}

} // namespace tapgrove

/*
 * Makes sprites from named pictures, raw pixels or a built-in white square, and answers questions
 * about them. A sprite is a shared pointer to its picture, so copies share it and two sprites are
 * equal when they point to the same one. The getters give defaults for an empty sprite, so callers
 * need not test for it.
 */
#include "engine/render/Sprite.h"

#include "engine/content/Fields.h"
#include "engine/render/raster/Picture.h"

namespace tapgrove {
namespace {

constexpr std::string_view SquareName = "square";

// Kept once for each app, so that all squares compare equal. Its single white pixel is spread over
// 100 by 100 design units.
struct SquarePicture {
    std::shared_ptr<Picture> picture =
        std::make_shared<Picture>(Picture{.name = std::string(SquareName),
                                          .localRect = Rect::Around(Vec2(0), Vec2(Sprite::DefaultPixelsPerUnit)),
                                          .pixels = {1, 1, {255, 255, 255, 255}}});
};

} // namespace

Sprite Sprite::Load(std::string_view name)
{
    return name == SquareName ? Square() : Sprite(Picture::Load(name));
}

Sprite Sprite::Square()
{
    return Sprite(AppLocal<SquarePicture>().picture);
}

Sprite Sprite::FromPixels(int width, int height, std::span<const std::uint8_t> rgba, float pixelsPerUnit,
                          std::string name)
{
    // The signs are tested first, as a negative number would turn huge in the product. Starting
    // with `std::size_t` keeps that product from overflowing an `int`.
    if (width <= 0 || height <= 0 || rgba.size() != std::size_t{4} * width * height)
        throw std::invalid_argument("A sprite needs four bytes for each of its pixels.");
    // A new picture each time, so sprites from two calls differ even with the same bytes.
    return Sprite(std::make_shared<Picture>(Picture{.name = std::move(name),
                                                    .localRect = Rect::Around(Vec2(0), Vec2(width, height)),
                                                    .pixelsPerUnit = pixelsPerUnit,
                                                    .pixels = {width, height, {rgba.begin(), rgba.end()}}}));
}

const std::string& Sprite::Name() const
{
    // Static, because the result is returned by reference.
    static const std::string none;
    return picture ? picture->name : none;
}

Rect Sprite::LocalRect() const
{
    return picture ? picture->localRect : Rect();
}

Rect Sprite::Bounds() const
{
    const Rect rect = LocalRect();
    return {rect.min / PixelsPerUnit(), rect.max / PixelsPerUnit()};
}

Borders Sprite::GetBorders() const
{
    return picture ? picture->borders : Borders();
}

float Sprite::PixelsPerUnit() const
{
    // Not zero for an empty sprite, since `Bounds` divides by it.
    return picture ? picture->pixelsPerUnit : DefaultPixelsPerUnit;
}

void ReadField(const FieldReader& reader, Sprite& sprite)
{
    // Cleared first, so that a null field, or a load that throws, does not leave the old sprite in
    // place.
    sprite = {};
    if (reader.IsNull())
        return;
    const std::string& name = reader.Text();
    detail::LoadFor(reader, [&] { sprite = Sprite::Load(name); });
}

} // namespace tapgrove

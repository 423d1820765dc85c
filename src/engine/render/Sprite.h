#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace tapgrove {

class FieldReader;
struct Picture;

/// The margins of a picture that keep their size when it is stretched, in design units.
struct Borders {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    bool operator==(const Borders&) const = default;
};

/// A picture, or none: a value that is cheap to copy. Authored as its name under `art/`, such as "icons/coin". It is
/// rasterised only when needed, for the size it has on the screen. An empty sprite has no size and draws nothing.
class Sprite {
public:
    /// The design units in a world unit.
    static constexpr float DefaultPixelsPerUnit = 100;

    Sprite() = default;

    /// The same name gives the same sprite. Throws `ContentError` for a missing or malformed file.
    static Sprite Load(std::string_view name);
    /// White, and one world unit wide. Authored as "square".
    static Sprite Square();
    /// From rows of straight RGBA bytes, the top row first. A pixel is a design unit and the pivot is the centre.
    static Sprite FromPixels(int width, int height, std::span<const std::uint8_t> rgba,
                             float pixelsPerUnit = DefaultPixelsPerUnit, std::string name = {});

    explicit operator bool() const { return picture != nullptr; }
    bool operator==(const Sprite&) const = default;

    const std::string& Name() const;
    /// In design units.
    Vec2 Size() const { return LocalRect().Size(); }
    /// The picture round its pivot, in design units.
    Rect LocalRect() const;
    /// The same in world units.
    Rect Bounds() const;
    Borders GetBorders() const;
    float PixelsPerUnit() const;

private:
    friend class Painter;

    explicit Sprite(std::shared_ptr<Picture> picture) : picture(std::move(picture)) {}

    std::shared_ptr<Picture> picture;
};

void ReadField(const FieldReader& reader, Sprite& sprite);

} // namespace tapgrove

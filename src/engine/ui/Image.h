#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace tapgrove {

/// A picture in its object's rectangle, or a plain colour when it has no sprite.
class Image : public Graphic {
public:
    enum class Mode {
        /// Stretched; a sprite with borders is nine-sliced.
        Simple,
        /// As large as fits, centred.
        KeepAspect,
        Tiled,
        /// Only the left part shows, by the fill amount; a sprite with borders keeps its right end.
        Filled,
    };

    static void Describe(Fields<Image>& fields);

    Image() : Graphic(Color{}, true) {}

    const Sprite& GetSprite() const { return sprite; }
    void SetSprite(const Sprite& value) { sprite = value; }
    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float value) { fillAmount = Clamp01(value); }

    void Draw(Painter& painter, const Affine& matrix, Color tint) const override;

private:
    Sprite sprite;
    Mode mode = Mode::Simple;
    float fillAmount = 1;
    float borderScale = 1;
};

} // namespace tapgrove

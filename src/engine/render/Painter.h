#pragma once

#include "engine/core/Color.h"
#include "engine/render/Sprite.h"

namespace tapgrove {

class RasterCache;
class Recording;
class RenderDevice;
class TextLayout;
struct AtlasRegion;

/// Draws a frame, back to front, in as few batches as it can. Every call takes `toScreen`, the map from the design
/// units it is given to the screen's pixels, counted from the bottom left; a negative scale flips. What is invisible
/// or off the screen costs next to nothing.
class Painter {
public:
    Painter(RenderDevice& device, RasterCache& cache, Vec2 screenSize);

    Vec2 ScreenSize() const { return screen.max; }

    /// At its own size, with its pivot at the origin.
    void Draw(const Sprite& sprite, const Affine& toScreen, const Color& tint = {});
    void DrawStretched(const Sprite& sprite, const Affine& toScreen, const Rect& rect, const Color& tint = {});
    /// Keeps the sprite's borders at `borderScale` times their size, or smaller when the rectangle cannot hold them.
    /// A sprite without borders is stretched.
    void DrawSliced(const Sprite& sprite, const Affine& toScreen, const Rect& rect, const Color& tint = {},
                    float borderScale = 1);
    /// Repeats the sprite from the bottom left.
    void DrawTiled(const Sprite& sprite, const Affine& toScreen, const Rect& rect, const Color& tint = {});
    /// Shows only `part` of the stretched sprite, in fractions: {{0, 0}, {0.25f, 1}} is its left quarter.
    void DrawPart(const Sprite& sprite, const Affine& toScreen, const Rect& rect, const Rect& part,
                  const Color& tint = {});
    void FillRect(const Affine& toScreen, const Rect& rect, const Color& color);
    /// Aligns the text in `box`. `tint` multiplies the colours of its style.
    void DrawText(const TextLayout& text, const Affine& toScreen, const Rect& box, const Color& tint = {});

    /// Calls `draw()`, which draws something at `toScreen` in `tint`, and records it. From then on, as long as only
    /// the origin differs, the recording is drawn instead.
    template <class Draw>
    void DrawRecorded(Recording& recording, const Affine& toScreen, const Color& tint, Draw draw)
    {
        if (beingRecorded)
            return draw();
        if (Replay(recording, toScreen, tint))
            return;
        BeginRecording(recording, toScreen, tint);
        draw();
        EndRecording();
    }

private:
    bool Replay(const Recording& recording, const Affine& toScreen, const Color& tint);
    void BeginRecording(Recording& recording, const Affine& toScreen, const Color& tint);
    void EndRecording();
    void LookUpGlyphs(const TextLayout& text, float scale);
    bool Shows(const Affine& toScreen, const Rect& rect, const Color& tint) const;
    const AtlasRegion* RegionFor(const Sprite& sprite, const Affine& toScreen, const Rect& rect, const Color& tint,
                                 Vec2 stretch);
    void AddQuad(const AtlasRegion& region, const Rect& part, const Affine& toScreen, const Rect& rect,
                 const Color& tint);

    RenderDevice& device;
    RasterCache& cache;
    Rect screen;
    Sprite square;
    Recording* beingRecorded = nullptr;
};

} // namespace tapgrove

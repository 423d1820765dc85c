/*
 * Loads SVG pictures by name and rasterises them on demand. `Load` reads only the size, pivot and
 * slice borders from the root element and keeps the picture in a library, so that later calls
 * share it. `Rasterize` opens the file again for each raster and lets SDL_image draw it at the
 * wanted size. Bad content makes `Load` throw, whereas `Rasterize` ends up with an empty bitmap.
 */
#include "engine/render/raster/Picture.h"

#include "engine/content/Content.h"
#include "engine/core/AppLocal.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/platform/Files.h"
#include "engine/platform/Surface.h"

#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <map>

namespace tapgrove {
namespace {

// In pixels, for either side of a raster.
constexpr float LongestSide = 4000;

// Holds each picture twice, which `IsInUse` counts on.
struct Library {
    std::map<std::string, std::shared_ptr<Picture>, std::less<>> byName;
    std::vector<std::shared_ptr<Picture>> inOrder;
};

std::string FileOf(std::string_view name)
{
    return fmt::format("art/{}.svg", name);
}

/// An SVG file, of which only the root element is understood here.
class SvgFile {
public:
    SvgFile(std::string_view name, const std::string& path) : file(FileOf(name))
    {
        if (!Files::Exists(path))
            Fail("there is no such picture");
        text = Files::Read(path);
        // If this finds nothing, the search for '>' starts at `npos` and fails as well, so one
        // check covers both.
        rootBegin = text.find("<svg");
        rootEnd = text.find('>', rootBegin);
        if (rootEnd == std::string::npos)
            Fail("there is no <svg> element");
    }

    /// The numbers of an attribute of the root element, or `fallback` when there is no such attribute.
    template <std::size_t Count>
    std::array<float, Count> Numbers(std::string_view attribute, std::array<float, Count> fallback = {}) const
    {
        // Cut down to the opening tag, so that a child's `width` is not taken for the picture's.
        // Line breaks and tabs become spaces because the search below expects a space before the
        // name.
        std::string root = text.substr(rootBegin, rootEnd - rootBegin);
        std::replace_if(
            root.begin(), root.end(), [](char c) { return c == '\n' || c == '\t'; }, ' ');
        // The leading space keeps `width` from matching inside `stroke-width`.
        const std::string opening = fmt::format(" {}=\"", attribute);
        const std::size_t found = root.find(opening);
        if (found == std::string::npos)
            return fallback;

        const std::size_t begin = found + opening.size();
        // The words are views into this string, so it has to outlive them.
        const std::string value = root.substr(begin, root.find('"', begin) - begin);
        const std::vector<std::string_view> words = Split(value, ' ');
        std::array<float, Count> numbers{};
        for (std::size_t i = 0; i < Count; ++i) {
            // The count is tested first, which keeps `words[i]` in range. Parsing stops at the
            // first character that is not part of the number, so "64px" counts as 64.
            if (words.size() != Count ||
                std::from_chars(words[i].begin(), words[i].end(), numbers[i]).ec != std::errc())
                Fail(fmt::format("{} must be {} number(s)", attribute, Count));
        }
        return numbers;
    }

    // Changes `text`, so an `SvgFile` is good for one call: a second insertion would land before
    // the first and lose to it.
    Bitmap Rasterize(Vec2 designSize, int width, int height)
    {
        // Later attributes win. Scaling each axis by itself fills the last row and column, so tiles leave no seam.
        text.insert(rootEnd, fmt::format(R"( width="{}" height="{}" viewBox="0 0 {} {}" preserveAspectRatio="none")",
                                         width, height, designSize.x, designSize.y));
        // The stream reads straight from `text`, which must stay as it is until the stream is
        // closed.
        SDL_RWops* stream = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
        Bitmap bitmap = TakePixels(IMG_LoadSVG_RW(stream));
        SDL_RWclose(stream);
        // A failed load comes through `TakePixels` as an empty bitmap, so the stream is closed
        // before anything is thrown.
        if (bitmap.pixels.empty())
            Fail(SDL_GetError());
        return bitmap;
    }

    [[noreturn]] void Fail(std::string_view why) const { throw ContentError(fmt::format("{}: {}", file, why)); }

private:
    std::string file;
    std::string text;
    std::size_t rootBegin = 0;
    std::size_t rootEnd = 0;
};

} // namespace

std::shared_ptr<Picture> Picture::Load(std::string_view name)
{
    Library& library = AppLocal<Library>();
    if (const auto found = library.byName.find(name); found != library.byName.end())
        return found->second;

    const std::string path = Content::PathOf(FileOf(name));
    const SvgFile svg(name, path);
    const Vec2 size(svg.Numbers<1>("width")[0], svg.Numbers<1>("height")[0]);
    // A missing attribute reads as 0 and ends here. Put this way round, the test also refuses NaN.
    if (!(size.x > 0 && size.y > 0))
        svg.Fail("the <svg> element needs a width and a height");
    const auto [pivotX, pivotY] = svg.Numbers<2>("data-pivot", {size.x / 2, size.y / 2});
    const auto [left, top, right, bottom] = svg.Numbers<4>("data-slice");
    // Opposite borders may meet but not overlap: in a width of 100, 60 and 40 pass, 60 and 50 do
    // not.
    if (std::min({left, top, right, bottom}) < 0 || left + right > size.x || top + bottom > size.y)
        svg.Fail("data-slice does not fit the picture");

    // The file measures the pivot from the top left, while `localRect` has it at the origin with y
    // upwards. A picture of 100 x 80 with its pivot at (50, 60) spans (-50, -20) to (50, 60).
    const Vec2 bottomLeft(-pivotX, pivotY - size.y);
    auto picture = std::make_shared<Picture>(Picture{.name = std::string(name),
                                                     .path = path,
                                                     .localRect = {bottomLeft, bottomLeft + size},
                                                     .borders = {left, top, right, bottom}});
    // Stored only after every check, so a picture that failed is read afresh next time.
    library.inOrder.push_back(picture);
    library.byName.emplace(name, picture);
    return picture;
}

const std::vector<std::shared_ptr<Picture>>& Picture::Loaded()
{
    return AppLocal<Library>().inOrder;
}

// Pass the element itself: a copy of the pointer would count as one more user.
bool Picture::IsInUse(const std::shared_ptr<Picture>& loaded)
{
    // The library itself holds it by name and in order.
    return loaded.use_count() > 2;
}

Bitmap Picture::Rasterize(float pixelsPerDesignUnit) const
{
    if (!IsScalable())
        return pixels;
    const Vec2 size = localRect.Size();
    // One factor for both axes keeps the proportions. A picture of 1000 x 500 at 8 pixels to a
    // unit is held to 4, which makes 4000 x 2000.
    const Vec2 wanted = size * std::min(pixelsPerDesignUnit, LongestSide / std::max(size.x, size.y));
    Bitmap bitmap;
    Log::Guarded([&] {
        // At least one pixel each way, or a thin picture would vanish: 100 x 1 at 0.3 becomes 30 x
        // 1.
        bitmap =
            SvgFile(name, path).Rasterize(size, std::max(RoundToInt(wanted.x), 1), std::max(RoundToInt(wanted.y), 1));
    });
    return bitmap;
}

} // namespace tapgrove

// The least that SDL needs for a crowd like the game's: each unit is seven sprites, a bar and its text, kept in flat
// arrays and drawn in one batch. It is a program of its own, so that it loads nothing but SDL.

#include "bench/Probes.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cmath>
#include <cstdio>
#include <vector>

namespace tapgrove {
namespace {

using Probes::WindowHeight;
using Probes::WindowWidth;

// One texture for all pieces lets a frame be a single draw call. The pictures lie in one row, so
// their widths plus a texel each must fit in AtlasWidth, and the tallest in AtlasHeight.
constexpr int AtlasWidth = 1024;
constexpr int AtlasHeight = 128;
constexpr int WarmUpFrames = 20;

/// One quad of a unit.
struct Piece {
    SDL_FRect area;
    SDL_FRect uv;
};

// Hands a pointer through, or throws with SDL's last error when it is null. SDL_image and SDL_ttf
// report through the same error.
template <class T>
T* Checked(T* made)
{
    if (!made)
        throw std::runtime_error(SDL_GetError());
    return made;
}

// Uploads the pictures and gives 14 pieces from back to front: seven sprites, two for the bar and
// five glyphs. They are drawn in this order, so later ones cover earlier ones.
std::vector<Piece> LoadUnit(const std::string& content, SDL_Texture* atlas)
{
    std::vector<Piece> pieces;
    int used = 0;
    const auto add = [&](SDL_Surface* loaded, float x, float y) {
        // SDL_UpdateTexture copies raw pixels and converts nothing, so the surface needs the
        // atlas's format first.
        SDL_Surface* const image = Checked(SDL_ConvertSurfaceFormat(Checked(loaded), SDL_PIXELFORMAT_RGBA32, 0));
        const SDL_Rect place{used, 0, image->w, image->h};
        SDL_UpdateTexture(atlas, &place, image->pixels, image->pitch);
        const auto width = static_cast<float>(place.w);
        const auto height = static_cast<float>(place.h);
        // A picture of 64 by 32 at used = 256 gets u = 0.25, v = 0, a width of 0.0625 and a height
        // of 0.25.
        pieces.push_back({{x, y, width, height},
                          {static_cast<float>(used) / AtlasWidth, 0, width / AtlasWidth, height / AtlasHeight}});
        // The gap of one texel keeps a picture's edge from touching its neighbour.
        used += place.w + 1;
        SDL_FreeSurface(image);
        SDL_FreeSurface(loaded);
    };

    struct Placed {
        const char* picture;
        float x, y;
    };
    for (const auto& [picture, x, y] :
         {Placed{"units/shadow", -44, -15}, Placed{"units/lumberjack_leg", -12, -28},
          Placed{"units/lumberjack_tool_arm", 8, -100}, Placed{"units/lumberjack_body", -30, -66},
          Placed{"units/lumberjack_head", -41, -146}, Placed{"units/lumberjack_face_happy", -24, -104},
          Placed{"units/lumberjack_arm", -30, -56}, Placed{"ui/bar_back", -24, -180}, Placed{"ui/bar_fill", -20, -176}})
        add(IMG_Load((content + "/art/" + picture + ".svg").c_str()), x, y);

    TTF_Init();
    TTF_Font* const font = Checked(TTF_OpenFont(TAPGROVE_LATIN_FONT, 26));
    float pen = -36;
    for (const char character : std::string_view("30/30")) {
        add(TTF_RenderGlyph32_Blended(font, static_cast<Uint32>(character), {255, 255, 255, 255}), pen, -182);
        // The next glyph starts where this image ends, so the pen moves only after the piece is
        // added.
        pen += pieces.back().area.w;
    }
    TTF_CloseFont(font);
    return pieces;
}

void Run(const std::string& content, int units, int frames)
{
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(SDL_GetError());
    // Asking for OpenGL here spares SDL making the window a second time for the renderer.
    SDL_Window* const window = Checked(SDL_CreateWindow("Floor", 0, 0, WindowWidth, WindowHeight, SDL_WINDOW_OPENGL));
    SDL_Renderer* const renderer = Checked(SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED));
    SDL_Texture* const atlas =
        Checked(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, AtlasWidth, AtlasHeight));
    SDL_SetTextureBlendMode(atlas, SDL_BLENDMODE_BLEND);
    const std::vector<Piece> pieces = LoadUnit(content, atlas);

    std::vector<SDL_FPoint> homes(static_cast<std::size_t>(units));
    // The remainders scatter the units the same way in each run, x from 150 to 1769 and y from 250
    // to 1009. Unit 20 lands at x = 150 + 1940 % 1620 = 470 and y = 250 + 1220 % 760 = 710.
    for (int unit = 0; unit < units; ++unit)
        homes[unit] = {static_cast<float>(150 + unit * 97 % 1620), static_cast<float>(250 + unit * 61 % 760)};
    std::vector<SDL_Vertex> vertices(homes.size() * pieces.size() * 4);
    std::vector<int> indices;
    // Two triangles a quad; the second quad gets 4, 5, 6, 4, 6, 7. This relies on the frame
    // writing corners clockwise from the top left.
    for (int first = 0; first < static_cast<int>(vertices.size()); first += 4)
        indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});

    float seconds = 0;
    const auto frame = [&] {
        for (SDL_Event event; SDL_PollEvent(&event);) {
        }
        // A fixed step instead of the clock, so that a given frame draws the same picture in each
        // run.
        seconds += 1.0f / 60;
        SDL_Vertex* vertex = vertices.data();
        for (const SDL_FPoint home : homes) {
            // Each unit circles its home at a radius of 40 pixels, with home.y shifting the phase
            // so that the crowd does not move in step.
            const float x = home.x + 40 * std::sin(seconds + home.y);
            const float y = home.y + 40 * std::cos(seconds + home.y);
            constexpr SDL_Color White{255, 255, 255, 255};
            for (const auto& [area, uv] : pieces) {
                *vertex++ = {{x + area.x, y + area.y}, White, {uv.x, uv.y}};
                *vertex++ = {{x + area.x + area.w, y + area.y}, White, {uv.x + uv.w, uv.y}};
                *vertex++ = {{x + area.x + area.w, y + area.y + area.h}, White, {uv.x + uv.w, uv.y + uv.h}};
                *vertex++ = {{x + area.x, y + area.y + area.h}, White, {uv.x, uv.y + uv.h}};
            }
        }
        SDL_RenderClear(renderer);
        SDL_RenderGeometry(renderer, atlas, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                           static_cast<int>(indices.size()));
        SDL_RenderPresent(renderer);
    };

    frame();
    // Taken once the first frame is presented; the parent subtracts the moment before it spawned
    // this process.
    const double firstFrameAt = Probes::WallClock();
    for (int i = 0; i < WarmUpFrames; ++i)
        frame();
    // CPU time of this thread alone, so waiting does not count. The division below needs frames
    // above zero.
    const double start = Probes::ThreadCpu();
    for (int i = 0; i < frames; ++i)
        frame();
    const double meanFrame = (Probes::ThreadCpu() - start) / frames;

    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    // RunChild parses the whole standard output as JSON, so nothing else may be printed there.
    std::printf(R"({"firstFrameAt": %f, "meanFrame": %f, "peakMemory": %f, "renderer": "%s"})"
                "\n",
                firstFrameAt, meanFrame, Probes::PeakMemory(), info.name);
    SDL_Quit();
}

} // namespace
} // namespace tapgrove

// Errors, including those of std::stoi for a bad number, go to standard error with a failing exit
// code, on which RunChild throws.
int main(int argc, char** argv)
{
    try {
        if (argc != 4)
            throw std::invalid_argument("usage: bench_floor CONTENT_FOLDER UNITS FRAMES");
        tapgrove::Run(argv[1], std::stoi(argv[2]), std::stoi(argv[3]));
        return EXIT_SUCCESS;
    } catch (const std::exception& exception) {
        std::fprintf(stderr, "bench_floor: %s\n", exception.what());
        return EXIT_FAILURE;
    }
}

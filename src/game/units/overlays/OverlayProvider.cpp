/*
 * Finds a canvas, puts a copy of an overlay under it and holds that copy in `instance` until it is
 * removed. Creating overwrites `instance` without destroying what it held, so subclasses check
 * `Overlay()` first.
 */
#include "game/units/overlays/OverlayProvider.h"

#include "engine/content/Fields.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "game/units/overlays/OverlayBinder.h"

#include <algorithm>

namespace tapgrove {
namespace {

Canvas* FindCanvas(std::string_view preferredName)
{
    std::vector<Canvas*> canvases = Scene::FindAll<Canvas>();
    // Disabled canvases go first, so one with the preferred name cannot win over an enabled
    // canvas.
    std::erase_if(canvases, [](const Canvas* canvas) { return !canvas->IsEnabled(); });
    const auto named = std::find_if(canvases.begin(), canvases.end(),
                                    [&](const Canvas* canvas) { return canvas->Owner().Name() == preferredName; });
    if (named != canvases.end())
        return *named;
    return canvases.empty() ? nullptr : canvases.front();
}

} // namespace

void OverlayProvider::Describe(Fields<OverlayProvider>& fields)
{
    fields.Add("targetCanvas", &OverlayProvider::targetCanvas);
}

OverlayBinder* OverlayProvider::CopyUnderCanvas(const OverlayBinder& source, std::string_view canvasRole,
                                                std::string_view canvasName)
{
    // The canvas found is kept, so later overlays go to the same one without a new search.
    if (!targetCanvas)
        targetCanvas = FindCanvas(canvasName);
    if (targetCanvas)
        instance = Instantiate(source, {.parent = &targetCanvas->Owner()});
    else
        Warn(fmt::format("could not resolve {}.", canvasRole));
    return instance;
}

void OverlayProvider::RemoveOverlay()
{
    // Clearing `instance` along with the removal lets `OnDestroy` follow `OnDisable` without
    // destroying the overlay twice.
    if (OverlayBinder* overlay = std::exchange(instance, nullptr))
        overlay->Owner().Destroy();
}

void OverlayProvider::Warn(std::string_view problem) const
{
    // `problem` continues a sentence after the object's name and brings its own full stop.
    Log::Warning("{} on {} {}", Type().name, Owner().Name(), problem);
}

} // namespace tapgrove

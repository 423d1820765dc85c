/*
 * Fades a human by scaling the alpha of the renderers that Capture has collected, so Capture has
 * to run before SetAlpha can have an effect.
 */
#include "game/units/humans/HumanLook.h"

#include "engine/animation/SkeletonRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"

namespace tapgrove {

void HumanLook::Capture(SceneObject& human)
{
    for (SpriteRenderer* sprite : human.GetAllInChildren<SpriteRenderer>())
        sprites.push_back({sprite, sprite->color});
    for (SkeletonRenderer* skeleton : human.GetAllInChildren<SkeletonRenderer>())
        skeletons.push_back({skeleton, skeleton->color});
}

void HumanLook::SetAlpha(float value)
{
    alpha = Clamp01(value);
    const auto fade = [this](const auto& layers) {
        for (const auto& [renderer, baseColor] : layers) {
            // Skips a renderer that is gone. Scaling the first colour keeps calls from
            // compounding: 0.5 at alpha 0.4 gives 0.2 each time.
            if (renderer)
                renderer->color = baseColor.WithAlpha(baseColor.a * alpha);
        }
    };
    fade(sprites);
    fade(skeletons);
}

} // namespace tapgrove

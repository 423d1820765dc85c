/*
 * Gives interface tests a canvas built from JSON, short access to the objects beneath it, and a
 * matcher for rectangles. SpawnCanvas must come before At, which searches from the latest canvas;
 * paths therefore start below it, as in "Group/Red".
 */
#pragma once

#include "engine/scene/SceneObject.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace tapgrove {

/// Spawns interface objects and finds them by path.
class UiTest : public EngineTest {
protected:
    /// `children` are JSON objects, separated by commas.
    void SpawnCanvas(const std::string& children)
    {
        canvas = Content::Spawn(
            R"({"name": "Canvas", "components": {"Canvas": {}, "CanvasScaler": {}}, "children": [)" + children + "]}");
    }

    SceneObject& At(std::string_view path) const { return *Ref(canvas->FindChild(path)); }

    template <class T>
    T& At(std::string_view path) const
    {
        return *Ref(At(path).Get<T>());
    }

    Ref<SceneObject> canvas;
};

inline auto IsRect(float left, float bottom, float right, float top)
{
    const auto sides = [](const Rect& rect) { return std::vector{rect.min.x, rect.min.y, rect.max.x, rect.max.y}; };
    // Compares the sides in the order left, bottom, right, top, each within 0.1 to allow for float
    // rounding.
    return testing::ResultOf(sides, testing::Pointwise(testing::FloatNear(0.1f), {left, bottom, right, top}));
}

} // namespace tapgrove

#pragma once

#include "engine/core/Math.h"
#include "engine/ui/layout/LayoutDriver.h"

#include <limits>

namespace tapgrove {

/// Sizes its object to the `Text` or `LayoutGroup` beside it.
class FitToContent : public LayoutDriver {
public:
    static void Describe(Fields<FitToContent>& fields);

    bool Fits(Axis axis) const { return axis == Horizontal ? width : height; }
    /// The object's size on an axis that it fits.
    float FittedSize(Axis axis) const;

private:
    bool width = true;
    bool height = true;
    Vec2 minSize{0};
    /// Texts wrap at this width.
    float maxWidth = std::numeric_limits<float>::max();
};

} // namespace tapgrove

#pragma once

#include "engine/scene/Component.h"

namespace tapgrove {

/// Makes the renderers at and below its object sort as one thing, which stands at the object's position. Among
/// themselves they draw by their own sorting order, then in creation order.
class SortGroup : public Component {
public:
    static void Describe(Fields<SortGroup>& fields);

    int sortingOrder = 0;
};

} // namespace tapgrove

/*
 * Sizes and arranges object trees one axis at a time. The width pass covers the whole tree before
 * the height pass starts, since the height of wrapped text depends on its width. The frame's
 * update starts only at outermost drivers, and the recursion carries each rebuild to the drivers
 * below.
 */
#include "engine/ui/UiLayout.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/EnabledList.h"
#include "engine/ui/layout/FitToContent.h"
#include "engine/ui/layout/LayoutGroup.h"

namespace tapgrove::UiLayout {
namespace {

void LayOut(SceneObject& object, Axis axis)
{
    // From the top down: the object's own size is settled before its group arranges the children.
    const FitToContent* fit = FindEnabled<FitToContent>(object);
    if (fit && fit->Fits(axis))
        SetExtent(object, axis, fit->FittedSize(axis));
    if (const LayoutGroup* group = FindEnabled<LayoutGroup>(object))
        group->Arrange(axis);
    for (SceneObject* child : object.Children()) {
        if (child->IsActiveSelf())
            LayOut(*child, axis);
    }
}

/// No other driver's rebuild covers this one.
bool IsOutermost(const LayoutDriver& driver)
{
    for (const SceneObject* above = driver.Owner().Parent(); above; above = above->Parent()) {
        if (FindEnabled<LayoutDriver>(*above))
            return false;
    }
    // Of two drivers on one object only the first found passes, so the object is rebuilt once.
    return FindEnabled<LayoutDriver>(driver.Owner()) == &driver;
}

} // namespace

void Update()
{
    for (const LayoutDriver* driver : EnabledList<LayoutDriver>::All()) {
        if (IsOutermost(*driver))
            RebuildNow(driver->Owner());
    }
}

void RebuildNow(SceneObject& object)
{
    LayOut(object, Horizontal);
    LayOut(object, Vertical);
}

} // namespace tapgrove::UiLayout

/*
 * Works out the combined effect of nested groups by walking from an object up to its root, and
 * drops a group's recording when it stops being still.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/content/Fields.h"

namespace tapgrove {
namespace {

/// The product of one setting of the enabled groups at and above an object.
template <class Value>
Value Combined(const SceneObject& object, Value CanvasGroup::*setting)
{
    // One product serves both kinds of setting: alphas of 0.5 and 0.5 give 0.25, while flags count
    // as 1 or 0, so a single false makes the result false. Without groups it stays 1.
    float product = 1;
    for (const SceneObject* each = &object; each; each = each->Parent()) {
        const CanvasGroup* group = each->Get<CanvasGroup>();
        if (group && group->IsEnabled())
            product *= static_cast<float>(group->*setting);
    }
    return static_cast<Value>(product);
}

} // namespace

void CanvasGroup::Describe(Fields<CanvasGroup>& fields)
{
    fields.Add("alpha", &CanvasGroup::alpha).Range(0, 1);
    fields.Add("interactable", &CanvasGroup::interactable);
    fields.Add("blocksRaycasts", &CanvasGroup::blocksRaycasts);
}

void CanvasGroup::SetStill(bool value)
{
    still = value;
    // What was recorded may no longer match once changes are allowed. Setting a still group still
    // again keeps its recording.
    if (!still)
        recording.Discard();
}

float CanvasGroup::AlphaAt(const SceneObject& object)
{
    return Combined(object, &CanvasGroup::alpha);
}

bool CanvasGroup::IsInteractableAt(const SceneObject& object)
{
    return Combined(object, &CanvasGroup::interactable);
}

bool CanvasGroup::BlocksRaycastsAt(const SceneObject& object)
{
    return Combined(object, &CanvasGroup::blocksRaycasts);
}

} // namespace tapgrove

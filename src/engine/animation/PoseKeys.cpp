/*
 * Poses a bone or object by evaluating five curves at one time and laying the results over a rest
 * pose.
 */
#include "engine/animation/PoseKeys.h"

#include "engine/content/Fields.h"

namespace tapgrove {

void PoseKeys::Describe(Fields<PoseKeys>& fields)
{
    fields.Add("x", &PoseKeys::x);
    fields.Add("y", &PoseKeys::y);
    fields.Add("rotation", &PoseKeys::rotation);
    fields.Add("scaleX", &PoseKeys::scaleX);
    fields.Add("scaleY", &PoseKeys::scaleY);
}

void Pose::Describe(Fields<Pose>& fields)
{
    fields.Add("position", &Pose::position);
    fields.Add("rotation", &Pose::rotation);
    fields.Add("scale", &Pose::scale);
}

// With a rest x of 2 and a rest scale of 2, curves that both give 1.5 yield 3.5 and 3.
Pose PoseKeys::Evaluate(const Pose& rest, float time) const
{
    return {rest.position + Vec2(x.Evaluate(time), y.Evaluate(time)), rest.rotation + rotation.Evaluate(time),
            rest.scale * Vec2(scaleX.Evaluate(time, 1), scaleY.Evaluate(time, 1))};
}

} // namespace tapgrove

/*
 * Shakes the picture by giving the target cameras random offsets for a time. `FetchCameras`
 * chooses the targets and has to come first, `StartShake` arms the shake, and `Animate` sets
 * offsets from the elapsed time until it stops the shake itself.
 */
#include "engine/render/CameraShake.h"

#include "engine/content/Fields.h"
#include "engine/core/Random.h"

namespace tapgrove {

void CameraShake::Describe(Fields<CameraShake>& fields)
{
    fields.Add("enabled", &CameraShake::enabled);
    fields.Add("useMainCamera", &CameraShake::useMainCamera);
    fields.Add("cameras", &CameraShake::cameras);
    fields.Add("delay", &CameraShake::delay).Min(0);
    fields.Add("duration", &CameraShake::duration).Min(0);
    fields.Add("shakeSpace", &CameraShake::shakeSpace);
    fields.Add("shakeStrength", &CameraShake::shakeStrength);
    fields.Add("shakeCurve", &CameraShake::shakeCurve);
    fields.Add("shakesDelay", &CameraShake::shakesDelay).Min(0);
}

void CameraShake::FetchCameras()
{
    // Brings the old targets to rest while they can still be reached through the list.
    Offset(Vec2(0));
    targets = cameras;
    if (useMainCamera)
        targets.emplace_back(Camera::Main());
}

void CameraShake::StartShake()
{
    shaking = enabled;
    nextOffsetTime = delay;
}

void CameraShake::StopShake()
{
    shaking = false;
    Offset(Vec2(0));
}

void CameraShake::Animate(float elapsed)
{
    // Stopping first makes the check below return, so a `duration` of zero never reaches the
    // division.
    if (elapsed >= delay + duration)
        StopShake();
    // While game time stands still, so does the picture.
    if (!shaking || elapsed <= nextOffsetTime)
        return;
    // With a `shakesDelay` of 0.1, an offset set at 0.52 holds until the time passes 0.62.
    nextOffsetTime = elapsed + shakesDelay;
    RandomStream& random = Random::Effects();
    const Vec2 direction{random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)};
    Offset(direction * shakeStrength * shakeCurve.Evaluate((elapsed - delay) / duration, 1));
}

void CameraShake::Offset(Vec2 offset)
{
    for (Camera* camera : targets) {
        // `Camera::Main` may have put a null in the list.
        if (camera)
            camera->shakeOffset = offset;
    }
}

} // namespace tapgrove

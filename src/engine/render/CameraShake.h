#pragma once

#include "engine/core/Curve.h"
#include "engine/render/Camera.h"

#include <vector>

namespace tapgrove {

enum class ShakeSpace { Screen, World };

/// The settings and the state of a camera shake, as an authored field of the component that drives it. It moves
/// only the picture: what a press hits stays where it is.
class CameraShake {
public:
    static void Describe(Fields<CameraShake>& fields);

    /// Looks up the cameras to shake: the authored ones, and the main one if `useMainCamera` is set.
    void FetchCameras();
    void StartShake();
    /// Puts the cameras back.
    void StopShake();
    /// Offsets the cameras for a time since the start, and stops the shake once `delay + duration` is reached.
    void Animate(float elapsed);
    bool IsShaking() const { return shaking; }

    bool enabled = true;
    bool useMainCamera = true;
    std::vector<Ref<Camera>> cameras;
    float delay = 0;
    float duration = 0.35f;
    /// The camera never turns, so both spaces have the same axes.
    ShakeSpace shakeSpace = ShakeSpace::Screen;
    /// The largest offset, in world units.
    Vec2 shakeStrength{0.12f};
    /// The share of the strength over the duration, 0..1.
    Curve shakeCurve = Curve::Linear(1, 0);
    /// How long each offset is held; with 0 there is a new one in every frame.
    float shakesDelay = 0;

private:
    void Offset(Vec2 offset);

    std::vector<Ref<Camera>> targets;
    bool shaking = false;
    float nextOffsetTime = 0;
};

} // namespace tapgrove

#pragma once

#include "engine/content/Assets.h"
#include "engine/content/FieldList.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

#include <deque>
#include <vector>

namespace tapgrove {

class Camera;
class Canvas;
class TweenService;

/// The coin icons that scatter from a point of the world and fly to the counter. Icons are pooled.
class CoinFlights {
public:
    static void Describe(Fields<CoinFlights>& fields);

    /// False, with a warning the first time, while the counter or the template is missing.
    bool Play(TweenService& service, Vec2 worldPoint, int coinCount);
    void StopAll();
    void ReleaseAll();
    void ClearPool() { coinFxPool.clear(); }

    Ref<SceneObject> coinFxContainer;
    Ref<SceneObject> coinFxTarget;
    Template<SceneObject> coinFxTemplate;
    Ref<Canvas> coinFxCanvas;
    Ref<Camera> coinFxWorldCamera;

private:
    struct Flight {
        Ref<SceneObject> icon;
        Sequence sequence;
    };

    SceneObject& TakeIcon(SceneObject& container);
    Sequence Fly(SceneObject& icon, Vec2 start, Vec2 end) const;
    void Release(SceneObject* icon);

    float coinFxSpawnDelayJitter = 0.12f;
    float coinFxScatterRadiusMin = 40;
    float coinFxScatterRadiusMax = 120;
    float coinFxScatterDurationMin = 0.18f;
    float coinFxScatterDurationMax = 0.3f;
    Ease coinFxScatterEase = Ease::OutCubic;
    float coinFxCollectDelayMin = 0.05f;
    float coinFxCollectDelayMax = 0.18f;
    float coinFxCollectDurationMin = 0.45f;
    float coinFxCollectDurationMax = 0.65f;
    Ease coinFxCollectEase = Ease::InCubic;
    Vec2 coinFxTargetJitter{12};
    Vec2 coinFxSpawnScale{1};
    Vec2 coinFxScatterScale{1.1f};
    Vec2 coinFxCollectScale{0.7f};
    float coinFxScaleUpDuration = 0.12f;
    float coinFxScaleDownDuration = 0.2f;
    Ease coinFxScaleEase = Ease::OutSine;

    std::deque<Ref<SceneObject>> coinFxPool;
    std::vector<Flight> coinFxActive;
    bool coinFxSetupWarningIssued = false;
};

} // namespace tapgrove

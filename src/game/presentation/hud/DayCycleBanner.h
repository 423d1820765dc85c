#pragma once

#include "engine/localization/LocalizedText.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "game/presentation/tweening/TweenSettings.h"

namespace tapgrove {

class Text;

/// Counts the turns since the wave began, and pops the count up at each.
class DayCycleBanner : public Component {
public:
    static void Describe(Fields<DayCycleBanner>& fields);

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    static constexpr const char* DefaultFormat = "第{0}天";

    void HandleWaveCycleReset();
    void HandleTurnStarted();
    void Announce();
    Routine HideAfterHold();
    void StopAnnouncement() const;
    void HideAtOnce() const;

    Ref<SceneObject> root;
    Ref<Text> label;
    Vec2 targetScale{1};
    float holdSeconds = 0.8f;
    std::string format = DefaultFormat;
    /// Holds over `format` when it is set.
    LocalizedText formatLocalized;
    ScalePulseSettings enterSettings{1.15f, 0.2f, 0.15f, Ease::OutBack, Ease::OutCubic};
    ScalePulseSettings exitSettings{1.05f, 0.15f, 0.22f, Ease::OutSine, Ease::InCubic};

    int currentDay = 0;
    Sequence activeSequence;
    RoutineHandle fallbackRoutine;
};

} // namespace tapgrove

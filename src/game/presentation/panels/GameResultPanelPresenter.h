#pragma once

#include "engine/scene/Component.h"
#include "game/presentation/panels/SlidingPanel.h"

namespace tapgrove {

/// A `SlidingPanel` as a component of its own, for a panel that needs nothing but to enter and leave.
class GameResultPanelPresenter : public Component {
public:
    static void Describe(Fields<GameResultPanelPresenter>& fields);

    void OnCreate() override;
    void OnDisable() override { CancelTweens(); }

    void PlayEnter() { presentation.SlideIn(); }
    /// The panel is inactive until it enters again.
    void PlayExit(Action onComplete);
    void CancelTweens() { presentation.Cancel(); }
    bool IsAnimating() const { return presentation.IsAnimating(); }

private:
    Ref<SceneObject> panelRoot;
    SlidingPanel presentation;
};

} // namespace tapgrove

/*
 * Prepares a sliding panel on its root object and leaves it inactive; PlayExit slides it out,
 * switches the root off and reports back.
 */
#include "game/presentation/panels/GameResultPanelPresenter.h"

#include "engine/content/Fields.h"
#include "engine/scene/SceneObject.h"

namespace tapgrove {

void GameResultPanelPresenter::Describe(Fields<GameResultPanelPresenter>& fields)
{
    fields.Add("panelRoot", &GameResultPanelPresenter::panelRoot);
    fields.Include(&GameResultPanelPresenter::presentation);
}

void GameResultPanelPresenter::OnCreate()
{
    // Without an authored root the component's own object is the panel.
    if (!panelRoot)
        panelRoot = Owner();
    presentation.Prepare(*this, panelRoot);
    panelRoot->SetActive(false);
}

void GameResultPanelPresenter::PlayExit(Action onComplete)
{
    const auto finish = [this, onComplete = std::move(onComplete)] {
        // The panel is off before the callback runs.
        if (panelRoot)
            panelRoot->SetActive(false);
        onComplete();
    };
    presentation.SlideOut({this, finish});
}

} // namespace tapgrove

#include "game/presentation/panels/GameResultPanelPresenter.h"

#include "engine/content/Fields.h"

namespace tapgrove {

void GameResultPanelPresenter::Describe(Fields<GameResultPanelPresenter>& fields)
{
    fields.Add("panelRoot", &GameResultPanelPresenter::panelRoot);
    fields.Include(&GameResultPanelPresenter::presentation);
}

void GameResultPanelPresenter::OnCreate()
{
    presentation.Prepare(*this, panelRoot ? panelRoot.Get() : &Owner());
}

} // namespace tapgrove

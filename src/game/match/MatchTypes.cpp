/*
 * Hands the component classes of a match, from its managers to its menu and turn buttons, to the
 * engine's type registry in a single call.
 */
#include "game/match/MatchTypes.h"

#include "engine/content/Types.h"
#include "game/match/input/ClickManager.h"
#include "game/match/input/ClickTargetProxy.h"
#include "game/match/input/PlayerInputController.h"
#include "game/match/menu/MainMenuController.h"
#include "game/match/menu/RestartButton.h"
#include "game/match/run/EndActionButton.h"
#include "game/match/run/HumanManager.h"
#include "game/match/run/NextWaveButton.h"
#include "game/match/run/SlowMotionManager.h"
#include "game/match/waves/WaveManager.h"
#include "game/match/world/EnvironmentRandomSpawner.h"

namespace tapgrove {

void RegisterMatchTypes()
{
    // A new component needs an entry here as well as its include above. `ClickTargetProxy` is
    // qualified because it lives in the nested `Game` namespace.
    Types::AddComponents<HumanManager, WaveManager, SlowMotionManager, EndActionButton, NextWaveButton, ClickManager,
                         PlayerInputController, Game::ClickTargetProxy, EnvironmentRandomSpawner, MainMenuController,
                         RestartButton>();
}

} // namespace tapgrove

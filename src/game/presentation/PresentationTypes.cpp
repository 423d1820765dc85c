/*
 * Makes the component classes of the presentation layer known to the engine's type registry, one
 * group per feature area, and adds a load hook for the locale. It holds no state and creates no
 * objects. A component class that is new to these folders has to join one of the lists here, and
 * its header the includes, as the templates need the full class.
 */
#include "game/presentation/PresentationTypes.h"

#include "engine/LoadHooks.h"
#include "engine/content/Types.h"
#include "game/presentation/audio/AudioManager.h"
#include "game/presentation/effects/AmbientVfxController.h"
#include "game/presentation/effects/DamageNumber.h"
#include "game/presentation/effects/DamageNumberManager.h"
#include "game/presentation/effects/NightShade.h"
#include "game/presentation/effects/VfxAutoDestroy.h"
#include "game/presentation/effects/WeaponHitCameraShake.h"
#include "game/presentation/hud/ChapterBannerController.h"
#include "game/presentation/hud/ClickCountUI.h"
#include "game/presentation/hud/DayBannerController.h"
#include "game/presentation/hud/DayCycleBanner.h"
#include "game/presentation/hud/SkillPanel.h"
#include "game/presentation/localization/LocalizationManager.h"
#include "game/presentation/panels/GameResultPanelController.h"
#include "game/presentation/panels/GameResultPanelPresenter.h"
#include "game/presentation/panels/SettingsPanelController.h"
#include "game/presentation/tooltips/HoverInfoController.h"
#include "game/presentation/tooltips/HoverScaleEffect.h"
#include "game/presentation/tooltips/HoverTooltipUI.h"
#include "game/presentation/tooltips/InventoryCardFocusDisplay.h"
#include "game/presentation/tooltips/TapTutorialUI.h"
#include "game/presentation/tweening/TweenService.h"

namespace tapgrove {

void RegisterPresentationTypes()
{
    // Helper types such as DamageNumberStyle or AudioManager::AudioEntry are not listed, since
    // they are plain records inside a component and not components themselves.
    Types::AddComponents<TweenService, AudioManager, DamageNumberManager, DamageNumber, VfxAutoDestroy,
                         AmbientVfxController, WeaponHitCameraShake, NightShade>();
    Types::AddComponents<ChapterBannerController, DayBannerController, DayCycleBanner, ClickCountUI, SkillPanel>();
    Types::AddComponents<GameResultPanelController, GameResultPanelPresenter, SettingsPanelController>();
    Types::AddComponents<HoverTooltipUI, HoverInfoController, HoverScaleEffect, InventoryCardFocusDisplay,
                         TapTutorialUI>();
    Types::AddComponents<LocalizationManager>();
    // The function itself is handed over, not its result, so nothing about the locale is checked
    // at this point.
    LoadHooks::Add(LocalizationStartupGuard::EnsureSafeLocale);
}

} // namespace tapgrove

/*
 * Makes the SDK's component classes known to the engine's type registry, so that authored data can
 * create them by name. The one function has to run before such data is loaded. Each listed class
 * needs its full header above, since the registry takes it as a template argument; a new component
 * therefore needs both an include and an entry in a list.
 */
#include "PelluxSDK/Scripts/SdkTypes.h"

#include "PelluxSDK/Scripts/Components/InternetChecker.h"
#include "PelluxSDK/Scripts/Components/InternetCheckerObject.h"
#include "PelluxSDK/Scripts/Components/OtherGames.h"
#include "PelluxSDK/Scripts/Components/OverlayCanvas.h"
#include "PelluxSDK/Scripts/Components/Popups/OptionSelectButton.h"
#include "PelluxSDK/Scripts/Components/Popups/OptionSelectConsent.h"
#include "PelluxSDK/Scripts/Components/Popups/PopupAgeConsent.h"
#include "PelluxSDK/Scripts/Components/Popups/PopupRating.h"
#include "PelluxSDK/Scripts/Components/SplashLoadingLite.h"
#include "PelluxSDK/Scripts/Managers/Analytics/AppsflyerManager.h"
#include "PelluxSDK/Scripts/Managers/Analytics/FirebaseManager.h"
#include "PelluxSDK/Scripts/Managers/AnalyticsManager.h"
#include "PelluxSDK/Scripts/Managers/AppTrackingManager.h"
#include "PelluxSDK/Scripts/Managers/DataSdkManager.h"
#include "PelluxSDK/Scripts/Managers/DownloadManager.h"
#include "PelluxSDK/Scripts/Managers/FacebookManager.h"
#include "PelluxSDK/Scripts/Managers/GoogleUmpManager.h"
#include "PelluxSDK/Scripts/Managers/MainThreadExecutor.h"
#include "PelluxSDK/Scripts/Managers/RemoteConfigManager.h"
#include "PelluxSDK/Scripts/Managers/TiktokManager.h"
#include "PelluxSDK/Scripts/PelluxSDK.h"
#include "engine/content/Types.h"

namespace tapgrove::Pellux {

void RegisterSdkTypes()
{
    // Comes ahead of the registrations, so the queue is open before authored data can create a
    // component that might use it.
    MainThreadExecutor::OpenQueue();
    Types::AddComponents<PelluxSDK, DataSdkManager, MainThreadExecutor, RemoteConfigManager>();
    Types::AddComponents<AnalyticsManager, FirebaseManager, AppsflyerManager>();
    Types::AddComponents<GoogleUmpManager, AppTrackingManager, FacebookManager, TiktokManager>();
    // The lists are split by subject only; a class may stand in whichever call suits it.
    Types::AddComponents<InternetChecker, InternetCheckerObject, DownloadManager, OtherGames>();
    Types::AddComponents<PopupAgeConsent, OptionSelectConsent, OptionSelectButton, PopupRating>();
    Types::AddComponents<OverlayCanvas, SplashLoadingLite>();
}

} // namespace tapgrove::Pellux

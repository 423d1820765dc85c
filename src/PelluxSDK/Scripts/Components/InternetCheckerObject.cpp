/*
 * Wires the popup's two optional buttons: one opens the system's Wi-Fi settings, the other asks
 * the checker to close the popup.
 */
#include "PelluxSDK/Scripts/Components/InternetCheckerObject.h"

#include "PelluxSDK/Scripts/Components/InternetChecker.h"
#include "PelluxSDK/Scripts/Utilities/SdkNativePlugin.h"
#include "engine/content/Fields.h"
#include "engine/ui/controls/Button.h"

namespace tapgrove::Pellux {

void InternetCheckerObject::Describe(Fields<InternetCheckerObject>& fields)
{
    fields.Add("_openSettings", &InternetCheckerObject::_openSettings);
    fields.Add("_closeButton", &InternetCheckerObject::_closeButton);
}

void InternetCheckerObject::OnCreate()
{
    if (_openSettings)
        _openSettings->onClick.Add(this, &InternetCheckerObject::OpenSettings);
    if (_closeButton)
        _closeButton->onClick.Add(this, &InternetCheckerObject::OnClose);
}

void InternetCheckerObject::OpenSettings()
{
    SdkNativePlugin::OpenWifiSetting();
}

// Goes through the checker instead of hiding this object directly, because closing must also
// resume the game and restore the banners.
void InternetCheckerObject::OnClose()
{
    InternetChecker::ClosePopup();
}

} // namespace tapgrove::Pellux

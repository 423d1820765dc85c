/*
 * Picks the phone or tablet match value when the screen is created and hands it to the canvas
 * scaler; subclasses that override OnCreate must call this one to get it.
 */
#include "PelluxSDK/Scripts/Components/ScaledScreen.h"

#include "PelluxSDK/Scripts/Utilities/SdkScreenUtils.h"
#include "engine/content/Fields.h"
#include "engine/ui/CanvasScaler.h"

namespace tapgrove::Pellux {

void ScaledScreen::Describe(Fields<ScaledScreen>& fields)
{
    fields.Add("_canvasScaler", &ScaledScreen::_canvasScaler);
    fields.Add("matchSizePhone", &ScaledScreen::matchSizePhone);
    fields.Add("matchSizeTablet", &ScaledScreen::matchSizeTablet);
}

void ScaledScreen::OnCreate()
{
    const float match = SdkScreenUtils::IsTablet() ? matchSizeTablet : matchSizePhone;
    // Without a scaler, or with a negative value, the authored setting stays.
    if (_canvasScaler && match >= 0)
        _canvasScaler->SetMatch(match);
}

} // namespace tapgrove::Pellux

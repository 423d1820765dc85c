#include "PelluxSDK/Scripts/Components/OverlayCanvas.h"

#include "PelluxSDK/Scripts/Managers/DataSdkManager.h"
#include "PelluxSDK/Scripts/Utilities/SdkScreenUtils.h"
#include "engine/content/Fields.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"

namespace tapgrove::Pellux {

void OverlayCanvas::Describe(Fields<OverlayCanvas>& fields)
{
    fields.Add("_canvasUI", &OverlayCanvas::_canvasUI);
}

void OverlayCanvas::OnStart()
{
    _canvasUI->SetSortingOrder(DataSdkManager::IaaSettings::OverlayCanvasOrder());
    // A phone matches its short side and a tablet its long one.
    if (auto* scaler = _canvasUI->Owner().Get<CanvasScaler>())
        scaler->SetMatch(SdkScreenUtils::IsPortrait() == SdkScreenUtils::IsTablet() ? 1 : 0);
}

} // namespace tapgrove::Pellux

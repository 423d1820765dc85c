#pragma once

#include "PelluxSDK/Scripts/Data/AdEnums.h"
#include "engine/scene/Component.h"

namespace tapgrove {
class Canvas;
class Image;
} // namespace tapgrove

namespace tapgrove::Pellux {

/// Fills the strip behind a banner with a colour. Changes take effect when the main-thread queue is next drained, and
/// the last call wins. Its canvas has no scaler, so that a unit is a pixel.
class BannerBackground : public Component {
public:
    static void Describe(Fields<BannerBackground>& fields);
    void OnCreate() override;

    /// Both hide it instead when the cover or banners are switched off.
    void Show();
    void Show(Data::AdUnitSize adBannerSize, Data::AdUnitPosition adPosition);
    void Hide() { SetShowing(false); }

private:
    void SetShowing(bool showing);
    void Lay(Data::AdUnitSize adBannerSize, Data::AdUnitPosition adPosition);

    Ref<Canvas> _canvasUI;
    Ref<Image> _bannerBackground;

    Data::AdUnitSize _curAdBannerSize = Data::AdUnitSize::None;
    Data::AdUnitPosition _curAdPosition = Data::AdUnitPosition::Bottom;
    bool _isShowing = false;
};

} // namespace tapgrove::Pellux

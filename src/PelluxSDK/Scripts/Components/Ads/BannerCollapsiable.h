#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace tapgrove {
class Button;
class Image;
} // namespace tapgrove

namespace tapgrove::Pellux {

/// Once started, it shows an MREC every so often, on a band over half the screen that has a close button. Other views
/// make way for it meanwhile.
class BannerCollapsiable : public Component {
public:
    static void Describe(Fields<BannerCollapsiable>& fields);
    void OnStart() override;

    /// The setting and the remote switch are on, and so are banners.
    static bool IsActive();
    bool IsShowing() const;

    /// The delay is game time.
    void StartAd(float timeDelayShow);
    void StopAd();
    void ShowAd();
    void HideAd();

private:
    void AdoptUnit();
    Routine CoAdControl(float timeDelayShow);

    Ref<Image> _bannerBg;
    Ref<Button> _closeButton;
    Ref<Image> _closeImage;
    Ref<Image> _adIconImage;

    std::string _adMrecName;
    bool _isActived = false;
    RoutineHandle _coAdControl;
    /// For how long the MREC stays up, and down.
    double _waitHide = 0;
    double _waitShow = 0;
};

} // namespace tapgrove::Pellux

/*
 * Alternates an MREC and its backing band between shown and hidden on a timer. OnStart colours the
 * band, adopts the configured unit and reads the two periods; StartAd then runs the loop that
 * shows, waits, hides and waits again. The band's active state is the record of whether the ad is
 * up, so the loop and the close button agree without another flag.
 */
#include "PelluxSDK/Scripts/Components/Ads/BannerCollapsiable.h"

#include "PelluxSDK/Scripts/Managers/Ads/AdSupport.h"
#include "PelluxSDK/Scripts/Managers/Ads/AdsManager.h"
#include "PelluxSDK/Scripts/Managers/Ads/Units/AbstractBanner.h"
#include "PelluxSDK/Scripts/Managers/DataSdkManager.h"
#include "PelluxSDK/Scripts/Managers/RemoteConfigManager.h"
#include "engine/content/Fields.h"
#include "engine/core/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"

namespace tapgrove::Pellux {

namespace {

using Settings = DataSdkManager::IaaSettings;

/// A period of 0 would have the band flicker with every frame.
double PeriodOr(std::string_view remoteKey, float setting)
{
    const double seconds = RemoteSecondsOr(remoteKey, setting);
    // Zero and below become 1 second, while a fraction such as 0.5 is kept.
    return seconds > 0 ? seconds : 1;
}

} // namespace

void BannerCollapsiable::Describe(Fields<BannerCollapsiable>& fields)
{
    fields.Add("_bannerBg", &BannerCollapsiable::_bannerBg);
    fields.Add("_closeButton", &BannerCollapsiable::_closeButton);
    fields.Add("_closeImage", &BannerCollapsiable::_closeImage);
    fields.Add("_adIconImage", &BannerCollapsiable::_adIconImage);
}

bool BannerCollapsiable::IsActive()
{
    return Settings::BannerCollEnable() && RemoteConfigManager::GetBoolean("ad_banner_collapsible_active", true) &&
           !DataSdkManager::IsRemoveBanner();
}

bool BannerCollapsiable::IsShowing() const
{
    return _bannerBg->Owner().IsActive();
}

void BannerCollapsiable::OnStart()
{
    _bannerBg->SetColor(Settings::BannerCollBgColor());
    _closeImage->SetColor(Settings::BannerCollCloseIcColor());
    _adIconImage->SetColor(Settings::BannerCollAdIcColor());
    if (IsActive())
        AdoptUnit();
    _bannerBg->Owner().SetActive(false);
    _closeButton->onClick.Add(this, &BannerCollapsiable::HideAd);
    _waitShow = PeriodOr("ad_banner_coll_time_show", Settings::BannerCollTimeShow());
    _waitHide = PeriodOr("ad_banner_coll_time_hide", Settings::BannerCollTimeHide());
}

void BannerCollapsiable::AdoptUnit()
{
    // A unit that is absent or of another format leaves _adMrecName empty and the band where it
    // was authored.
    const AbstractBanner* unit = AdsManager::GetMRecByName(Settings::BannerCollAdName());
    if (!unit)
        return SdkLogger::LogError(Format("BannerCollapsiable: {0} was not found.", Settings::BannerCollAdName()));
    if (!unit->IsMRec())
        return SdkLogger::LogError(
            Format("BannerCollapsiable: {0} {1} wrong format.", unit->Config.Name, unit->Config.Size));

    _adMrecName = unit->Config.Name;
    const bool atTop = Data::IsAtTop(unit->Config.Position);
    // A top unit gives the band the upper half, with y anchors 0.5 and 1; any other gives it the
    // lower half, with 0 and 0.5.
    _bannerBg->Owner().SetAnchoring({.anchorMin = {0, atTop ? 0.5f : 0}, .anchorMax = {1, atTop ? 1 : 0.5f}});
    // The button stays at the band's inner edge.
    const Vec2 corner(1, atTop ? 0 : 1);
    _closeButton->Owner().SetAnchoring({corner, corner, corner, _closeButton->Owner().GetAnchoring().sizeDelta});
}

void BannerCollapsiable::StartAd(float timeDelayShow)
{
    // If the feature is now off, this also lets a running loop end at its next check.
    _isActived = IsActive();
    if (!_isActived)
        return;
    _coAdControl.Stop();
    _coAdControl = StartRoutine(CoAdControl(timeDelayShow));
}

Routine BannerCollapsiable::CoAdControl(float timeDelayShow)
{
    AdLog::LogDebug("BannerCollapsible: Start");
    if (timeDelayShow > 0) {
        AdLog::LogDebug(Format("BannerCollapsible: Delay {0}s", timeDelayShow));
        co_await Seconds(timeDelayShow);
    }
    while (_isActived) {
        // The band can still be up when StartAd has replaced a loop in mid-show. This pass then
        // only waits and hides it.
        if (!IsShowing())
            ShowAd();
        co_await Seconds(_waitHide);
        // A tap on the close button may have hidden the ad already, but the wait is not cut short:
        // with 30 seconds up and 60 down, a tap at second 10 leaves 80 seconds until the next ad.
        if (IsShowing())
            HideAd();
        co_await Seconds(_waitShow);
    }
}

void BannerCollapsiable::StopAd()
{
    AdLog::LogDebug("BannerCollapsible: Stop");
    _bannerBg->Owner().SetActive(false);
    // HideAd also restores the other views, so a repeated stop must not reach it.
    if (std::exchange(_isActived, false)) {
        _coAdControl.Stop();
        HideAd();
    }
}

void BannerCollapsiable::ShowAd()
{
    AdLog::LogDebug("BannerCollapsible: ShowAd");
    AdsManager::DismissBannerMRecs();
    _bannerBg->Owner().SetActive(true);
    AdsManager::ShowMRec("collapsible", _adMrecName);
}

// Undoes ShowAd, with the other views coming back last. It leaves the loop running, so a tap on
// the close button only ends this showing.
void BannerCollapsiable::HideAd()
{
    AdLog::LogDebug("BannerCollapsible: HideAd");
    _bannerBg->Owner().SetActive(false);
    AdsManager::HideMRec(_adMrecName);
    AdsManager::RestoreBannerMRecs();
}

} // namespace tapgrove::Pellux

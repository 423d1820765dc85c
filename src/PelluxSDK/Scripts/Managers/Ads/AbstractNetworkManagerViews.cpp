/*
 * Shows, hides and restores banners and MRECs. IsShowing records what the game wants, whether or
 * not the view has loaded: ShowBannerMRec sets it, HideBannerMRec clears it, and ApplyLoadedView
 * follows it when a load completes. Dismiss remembers the views that are wanted and hides them,
 * and Restore shows them again through ShowBannerMRec in a quiet mode.
 */
#include "PelluxSDK/Scripts/Managers/Ads/AbstractNetworkManager.h"
#include "PelluxSDK/Scripts/Managers/Ads/AdsManager.h"
#include "PelluxSDK/Scripts/Managers/DataSdkManager.h"

namespace tapgrove::Pellux {

using Data::AdShowStatus;

void AbstractNetworkManager::ShowBannerMRec(std::string_view placement, Name adName, bool isMrec)
{
    ShowBannerMRec(placement, ViewByName(adName, isMrec), adName);
}

void AbstractNetworkManager::ShowBannerMRec(std::string_view placement, AbstractBanner* unit, Name adName,
                                            bool isShowFromRestore)
{
    const Data::AdData bare{.Placement = std::string(placement), .AdType = Data::AdUnitType::Banner};
    // A restore is only traced. It raises neither the display nor the completed event, and the
    // unit keeps the placement of its original show.
    const auto answer = [&](Name name, AdShowStatus status) {
        TraceAnswer("ShowBannerMRec", name, status);
        if (!isShowFromRestore)
            AdsManagerCallbacks::RaiseCompleted(unit ? unit->AdData() : bare, status);
    };

    if (!isShowFromRestore) {
        AdsManagerCallbacks::Banner().OnDisplayEvent.Raise(bare);
        if (unit)
            unit->Placement = placement;
    }
    if (!IsFound(unit, "ShowBannerMRec", adName))
        return answer(adName, AdShowStatus::AdUnitNotExists);
    if (DataSdkManager::IsRemoveBanner())
        return answer(adName, AdShowStatus::RemoveAd);

    // Only banners have a background; it appears at once, even if the ad itself has yet to load.
    if (!unit->IsMRec())
        AdsManager::ShowBannerBg(unit->Config.Size, unit->Config.Position);
    // Set before the readiness check, because ApplyLoadedView reads it to show the view once
    // loaded. This works even if Load refuses because a load is already under way.
    unit->IsShowing = true;
    if (!unit->IsReadyToShow())
        return Load(*unit);
    ShowNetworkBanner(*unit);
    answer(unit->Config.Name, AdShowStatus::ShowOk);
}

void AbstractNetworkManager::ApplyLoadedView(AbstractBanner& unit)
{
    // The options have changed while it was loading.
    if (unit.IsNewAdViewRequired) {
        // The unit is still marked Loading here, and Load would refuse it in that state.
        unit.Status = Data::AdStatus::NotLoaded;
        return Load(unit);
    }
    unit.Status = Data::AdStatus::Loaded;
    if (unit.IsShowing)
        ShowNetworkBanner(unit);
    else
        HideNetworkBanner(unit);
}

void AbstractNetworkManager::HideBannerMRec(Name adName, bool isMrec)
{
    if (AbstractBanner* unit = ViewByName(adName, isMrec); IsFound(unit, "HideBannerMRec", adName))
        HideBannerMRec(*unit);
}

void AbstractNetworkManager::HideBannerMRec(AbstractBanner& unit)
{
    if (!unit.IsMRec())
        AdsManager::HideBannerBg();
    // Cleared even if the view is still loading, so that it stays hidden when the load completes.
    unit.IsShowing = false;
    HideNetworkBanner(unit);
    Trace(fmt::format("HideBannerMRec: Ad '{}' hide", unit.Config.Name));
}

void AbstractNetworkManager::HideAllBanner()
{
    for (const auto& unit : _bannerAdList)
        HideBannerMRec(*unit);
}

void AbstractNetworkManager::HideAllMrec()
{
    for (const auto& unit : _mrecAdList)
        HideBannerMRec(*unit);
}

void AbstractNetworkManager::UpdateAdViewBannerMRec(Name adName, bool isMrec, const Data::AdViewOptions& options)
{
    if (AbstractBanner* unit = ViewByName(adName, isMrec); IsFound(unit, "ResetAdViewBanner", adName))
        unit->UpdateAdView(options);
}

void AbstractNetworkManager::ResetAdViewBannerMRec(Name adName, bool isMrec)
{
    if (AbstractBanner* unit = ViewByName(adName, isMrec); IsFound(unit, "ResetAdViewBanner", adName))
        unit->ResetAdView();
}

void AbstractNetworkManager::Dismiss(DismissList& list, std::string_view listName)
{
    Trace(fmt::format("Dismiss{}BannerMRecs: Dissmiss all Banner and MRec ads", listName));
    list.clear();
    for (const UnitList<AbstractBanner>* units : {&_bannerAdList, &_mrecAdList}) {
        for (const auto& unit : *units) {
            // A view already hidden, perhaps by another dismissal, is not recorded, so each list
            // holds just what its own dismissal hid. Views still loading count as showing.
            if (unit->IsShowing) {
                list.emplace_back(*unit);
                HideBannerMRec(*unit);
            }
        }
    }
}

void AbstractNetworkManager::Restore(DismissList& list, std::string_view listName)
{
    Trace(fmt::format("Restore{}BannerMRecs: Restore all Banner and MRec ads", listName));
    // The list is emptied before the first view is shown, so a second restore without a new
    // dismissal does nothing.
    for (const Ref<AbstractBanner>& unit : std::exchange(list, {}))
        ShowBannerMRec({}, unit, unit->Config.Name, /*isShowFromRestore=*/true);
}

} // namespace tapgrove::Pellux

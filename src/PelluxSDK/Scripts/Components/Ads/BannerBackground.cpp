/*
 * Keeps a coloured strip behind the banner in step with the banner's size and edge. Show and Hide
 * record the wanted state and queue the work; the scene objects change later, when the main-thread
 * queue runs the tasks. Visibility and layout are both remembered, so a repeated call leaves the
 * scene as it is.
 */
#include "PelluxSDK/Scripts/Components/Ads/BannerBackground.h"

#include "PelluxSDK/Scripts/Managers/Ads/AdsManager.h"
#include "PelluxSDK/Scripts/Managers/DataSdkManager.h"
#include "PelluxSDK/Scripts/Managers/MainThreadExecutor.h"
#include "PelluxSDK/Scripts/Managers/RemoteConfigManager.h"
#include "engine/content/Fields.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace tapgrove::Pellux {

void BannerBackground::Describe(Fields<BannerBackground>& fields)
{
    fields.Add("_canvasUI", &BannerBackground::_canvasUI);
    fields.Add("_bannerBackground", &BannerBackground::_bannerBackground);
}

void BannerBackground::OnCreate()
{
    _canvasUI->SetSortingOrder(DataSdkManager::IaaSettings::BannerCoverCanvasOrder());
    _bannerBackground->SetColor(DataSdkManager::IaaSettings::BannerCoverColor());
    Owner().SetActive(false);
}

void BannerBackground::Show()
{
    SetShowing(RemoteConfigManager::GetBoolean("ad_banner_cover_enable", true) && !DataSdkManager::IsRemoveBanner());
}

void BannerBackground::Show(Data::AdUnitSize adBannerSize, Data::AdUnitPosition adPosition)
{
    Show();
    if (_isShowing)
        MainThreadExecutor::Execute({this, [this, adBannerSize, adPosition] { Lay(adBannerSize, adPosition); }});
}

void BannerBackground::SetShowing(bool showing)
{
    // Queues a task only on a change. The task reads the flag when it runs, so a Show and a Hide
    // before the queue is drained give two tasks that both hide the strip.
    if (std::exchange(_isShowing, showing) != showing)
        MainThreadExecutor::Execute({this, [this] { Owner().SetActive(_isShowing); }});
}

void BannerBackground::Lay(Data::AdUnitSize adBannerSize, Data::AdUnitPosition adPosition)
{
    if (adBannerSize == _curAdBannerSize && adPosition == _curAdPosition)
        return;
    _curAdBannerSize = adBannerSize;
    _curAdPosition = adPosition;

    // Both anchors lie on one edge, 1 for the top and 0 for the bottom, so the height comes from
    // the size delta alone.
    const float edge = Data::IsAtTop(adPosition) ? 1 : 0;
    SceneObject& cover = _bannerBackground->Owner();
    cover.SetAnchoring(
        {{0, edge}, {1, edge}, {0, edge}, {0, AdsManager::GetBannerHeightInPx(adBannerSize, adPosition)}});
    cover.SetAnchoredPosition(Vec2(0));
}

} // namespace tapgrove::Pellux

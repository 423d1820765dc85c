#pragma once

#include "PelluxSDK/Scripts/Managers/Ads/AdsManager.h"
#include "PelluxSDK/Scripts/Managers/Ads/MAX/MaxNetworkManager.h"
#include "PelluxSDK/SdkScreenTest.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"

namespace tapgrove::Pellux {

using Data::AdShowStatus;
using Data::AdStatus;
using Data::AdUnitPosition;
using Data::AdUnitSize;
using testing::ElementsAre;
using testing::IsEmpty;

/// The SDK over the local ad network, with every format bound to the working adapter and a unit of each.
class AdsTest : public SdkScreenTest {
protected:
    /// Starts as on a fresh install. `settings` overrides the fixture's, and `unitFields` those of every unit.
    void StartAds(std::string_view remoteValues = "{}", std::string_view settings = "{}",
                  std::string_view unitFields = "{}");

    static MaxNetworkManager& Adapter() { return *Scene::Find<MaxNetworkManager>(); }
    static AbstractInterstitial& Inter() { return *AdsManager::GetInterstitialByName(); }
    void SetNetwork(std::string_view rules) { dataFolder.Write("ad-network.json", rules); }

    void LoadFullScreenAds()
    {
        AdsManager::LoadOpenAd();
        AdsManager::LoadInterstitial();
        AdsManager::LoadRewarded();
        Wait(0.5);
    }

    /// Waits for a full-screen ad, closes it after `seconds` and lets its answer come.
    void WatchAd(double seconds = 0)
    {
        ASSERT_TRUE(WaitUntil([this] { return Look().ad; }, 5));
        Wait(seconds);
        PressKey(Key::Escape);
        Wait(0.7);
    }

    // Callbacks that add to `answers`.
    Data::ShowDone Done()
    {
        return Data::ShowDone::Unbound([this](AdShowStatus status) { answers.emplace_back(EnumName(status)); });
    }

    Data::RewardDone RewardDone()
    {
        return Data::RewardDone::Unbound(
            [this](AdShowStatus status, bool earned) { answers.push_back(Format("{0} {1}", status, earned)); });
    }

    /// Where the network shows "Banner" or "MRec"; empty when it does not.
    std::optional<Rect> ViewRect(const std::string& kind) const
    {
        const std::optional<ScreenObject> seen = Look().ByPath("Ad/" + kind);
        return seen ? std::optional(seen->rect) : std::nullopt;
    }

    std::vector<std::string> answers;
};

} // namespace tapgrove::Pellux

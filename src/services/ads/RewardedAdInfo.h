#pragma once

#include <memory>
#include <string>

#include "sdk/Ads.h"
#include "services/ads/ADS_REWARD.h"

namespace zephrun {

/// One rewarded-video unit, which keeps itself loaded and tells the AdsManager how a showing ended.
class RewardedAdInfo {
public:
    explicit RewardedAdInfo(std::string unitId) : adUnitId(std::move(unitId)) {}
    RewardedAdInfo(const RewardedAdInfo&) = delete;

    void CreateAndLoadRewardedAd();
    bool IsLoaded() const { return rewardedAd && rewardedAd->isLoaded(); }
    /// False when the video could not be started.
    bool ShowRewardedAd(std::string_view source, ADS_REWARD kind);

private:
    void handle(sdk::Ads::Event event);
    void HandleRewardedAdLoaded() { RewardedAdFailedCount = 0; }
    void HandleRewardedAdFailedToLoad();
    /// An offer waits for an outcome, so a video that never showed counts as closed unwatched.
    void HandleRewardedAdFailedToShow() { HandleRewardedAdClosed(); }
    void HandleUserEarnedReward() { videoAdCompeted = true; }
    void HandleRewardedAdClosed();

    std::string adUnitId;
    int RewardedAdFailedCount = 0;
    ADS_REWARD rewardType = ADS_REWARD::COINS;
    std::shared_ptr<sdk::Ads::Ad> rewardedAd;
    bool videoAdCompeted = false;
};

}  // namespace zephrun

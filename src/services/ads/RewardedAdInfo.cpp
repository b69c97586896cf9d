#include "services/ads/RewardedAdInfo.h"

#include "core/base/Debug.h"
#include "services/ads/AdsManager.h"

namespace zephrun {

void RewardedAdInfo::CreateAndLoadRewardedAd() {
    using Event = sdk::Ads::Event;
    rewardedAd = sdk::Ads::get().load(sdk::Ads::Format::RewardedVideo, adUnitId, [this](Event event) {
        if (event == Event::Loaded) RewardedAdFailedCount = 0;
        if (event == Event::FailedToLoad) HandleRewardedAdFailedToLoad();
        if (event == Event::EarnedReward) videoAdCompeted = true;
        // An offer waits for an outcome, so a video that never showed counts as closed unwatched.
        if (event == Event::Closed || event == Event::FailedToShow) HandleRewardedAdClosed();
    });
}

bool RewardedAdInfo::ShowRewardedAd(std::string_view source, ADS_REWARD kind) {
    Debug::Log(source);
    rewardType = kind;
    return rewardedAd && rewardedAd->show();
}

void RewardedAdInfo::HandleRewardedAdFailedToLoad() {
    constexpr int MaxRetries = 10;
    if (RewardedAdFailedCount >= MaxRetries) return;
    ++RewardedAdFailedCount;
    CreateAndLoadRewardedAd();
}

void RewardedAdInfo::HandleRewardedAdClosed() {
    RewardedAdFailedCount = 0;
    CreateAndLoadRewardedAd();
    AdsManager& ads = AdsManager::Instance();
    if (std::exchange(videoAdCompeted, false)) return ads.HandleRewardBasedVideoRewarded(rewardType);
    ads.HandleRewardBasedVideoClosed(rewardType);
}

}  // namespace zephrun

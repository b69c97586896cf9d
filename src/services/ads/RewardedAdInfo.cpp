#include "services/ads/RewardedAdInfo.h"

#include "core/base/Debug.h"
#include "services/ads/AdsManager.h"

namespace zephrun {

void RewardedAdInfo::CreateAndLoadRewardedAd() {
    rewardedAd = sdk::Ads::get().load(sdk::Ads::Format::RewardedVideo, adUnitId,
                                      [this](sdk::Ads::Event event) { handle(event); });
}

void RewardedAdInfo::handle(sdk::Ads::Event event) {
    using enum sdk::Ads::Event;
    switch (event) {
        case Loaded: return HandleRewardedAdLoaded();
        case FailedToLoad: return HandleRewardedAdFailedToLoad();
        case Opening: return;
        case FailedToShow: return HandleRewardedAdFailedToShow();
        case EarnedReward: return HandleUserEarnedReward();
        case Closed: return HandleRewardedAdClosed();
    }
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

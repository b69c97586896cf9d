#pragma once

#include <array>
#include <list>

#include "core/base/Singleton.h"
#include "services/ads/ADS_REWARD.h"
#include "services/ads/RewardedAdInfo.h"

namespace zephrun {

/// Keeps rewarded videos loaded, shows them, and pays for those that were watched.
class AdsManager : public Singleton<AdsManager> {
public:
    /// Only the energy cap limits an offer.
    static inline int maxAdsWithinDayEnergies = 3, maxAdsWithinDayCoins = 5, maxAdsWithinDayTime = 5;
    /// A video was started, and the game has not caught up with the server's time since.
    static inline bool isAdShowing = false;

    std::string appId, Interestial_ad_Unit_id;
    /// The units, in the order in which they are tried.
    std::string Rewarded_Video_Ad_Unit_Id, Rewarded_Video_Ad_Unit_Id_1, Rewarded_Video_Ad_Unit_Id_2;

    /// Takes the block "AdsConstants".
    static void setConfig(const Json& config);
    void requestAds();
    bool canUserPlayVideo(ADS_REWARD kind);
    /// The same for every kind.
    bool isVideoAdLoaded(ADS_REWARD kind) const;
    /// Shows the first loaded video; one of the two handlers follows when it closes.
    void ShowRewardBasedVideo(ADS_REWARD kind);
    void ShowInterestialAd();

    void HandleRewardBasedVideoRewarded(ADS_REWARD kind);
    void HandleRewardBasedVideoClosed(ADS_REWARD kind);

    void savePrefs();
    void reset();

protected:
    void onCreate() override;
    void onStart() override;

private:
    /// The videos of one kind that were watched in its current window.
    struct Tally {
        const char* countKey;
        const char* timeKey;
        int count = 0;
        int64_t lastShown = 0;

        void readCount();
        /// False when the stored text is no number.
        bool readTime();
    };

    void count(Tally& tally);
    std::array<Tally*, 3> tallies() { return {&energies_, &coins_, &extraTime_}; }
    void applyWindows();
    void payCoins();
    void payEnergy();
    void payTime();
    void RequestInterstitial();
    Routine endShowing();

    Tally energies_{"AdsShowEnergiesCount", "LastVideoAdsShownTime"};
    Tally coins_{"AdsCoinsShownCount", "LastVideoAdsShownTimeCoins"};
    Tally extraTime_{"AdsShowExtraTimeCount", "LastVideoAdsShownTimeTime"};
    std::list<RewardedAdInfo> rewardedAds;
    RoutineHandle ending_;

    std::shared_ptr<sdk::Ads::Ad> interstitial;
    int failedInterestialCount = 0;
    bool enableInterestialAds = false;
};

}  // namespace zephrun

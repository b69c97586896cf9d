#include "services/ads/AdsManager.h"

#include "attack/hud/TimerHandler.h"
#include "backend/requests/HttpRequestHandler.h"
#include "core/effects/CoinAdder.h"
#include "core/engine/GameEngine.h"
#include "core/mainscreen/UIHandler.h"
#include "core/records/PlayerProfile.h"
#include "core/sound/SoundManager.h"
#include "core/util/Util.h"
#include "platform/data/Numbers.h"
#include "platform/storage/Preferences.h"
#include "protocol/KelpoApiConstants.h"
#include "screens/offers/IngameGiftsPopup.h"
#include "services/ads/ServerSettings.h"

namespace zephrun {

namespace {

const std::string Source = "WatchVideo";

}  // namespace

void AdsManager::onCreate() {
    energies_.lastShown = coins_.lastShown = extraTime_.lastShown = Util::getCurrentMillis();
}

void AdsManager::onStart() {
    reset();
    sdk::Ads::get().initialise(appId);
    for (const std::string& unitId :
         {Rewarded_Video_Ad_Unit_Id, Rewarded_Video_Ad_Unit_Id_1, Rewarded_Video_Ad_Unit_Id_2}) {
        rewardedAds.emplace_back(unitId);
    }
}

void AdsManager::setConfig(const Json& config) {
    maxAdsWithinDayEnergies = config[KelpoApiConstants::ATTRIBUTE_maxAdsWithinDayEnergies].asInt();
    maxAdsWithinDayCoins = config[KelpoApiConstants::ATTRIBUTE_maxAdsWithinDayCoins].asInt();
    maxAdsWithinDayTime = config[KelpoApiConstants::ATTRIBUTE_maxAdsWithinDayTime].asInt();
}

void AdsManager::requestAds() {
    for (RewardedAdInfo& unit : rewardedAds) unit.CreateAndLoadRewardedAd();
    enableInterestialAds = ServerSettings::getInstance().EnableInterestialAds();
    if (enableInterestialAds) RequestInterstitial();
}

bool AdsManager::canUserPlayVideo(ADS_REWARD kind) {
    if (kind != ADS_REWARD::Energy) return true;
    for (Tally* tally : tallies()) {
        tally->readCount();
        tally->readTime();
    }
    applyWindows();
    return energies_.count < maxAdsWithinDayEnergies;
}

bool AdsManager::isVideoAdLoaded(ADS_REWARD) const {
    return std::ranges::any_of(rewardedAds, &RewardedAdInfo::IsLoaded);
}

void AdsManager::ShowRewardBasedVideo(ADS_REWARD kind) {
    const auto unit = std::ranges::find_if(rewardedAds, &RewardedAdInfo::IsLoaded);
    if (unit == rewardedAds.end()) return;
    ending_.stop();
    isAdShowing = unit->ShowRewardedAd("Ads Manager", kind);
    if (!isAdShowing) HandleRewardBasedVideoClosed(kind);
}

void AdsManager::HandleRewardBasedVideoRewarded(ADS_REWARD kind) {
    ending_ = startRoutine(endShowing());
    if (kind == ADS_REWARD::COINS) return payCoins();
    if (kind == ADS_REWARD::Energy) return payEnergy();
    if (kind == ADS_REWARD::Time) return payTime();
    PlayerProfile& player = PlayerProfile::getInstace();
    player.setIngameGiftsCount(player.IngameGiftsCount() + 1);
    // Like a bought box, it must not wait for the attack's report: a quit before that would lose it.
    HttpRequestHandler::Instance().addHttpRequest(HTTP_STATE::UPDATE_ENERGIES_COINS);
    IngameGiftsPopup::ingameGiftspopupCloseStatic();
}

void AdsManager::HandleRewardBasedVideoClosed(ADS_REWARD kind) {
    ending_ = startRoutine(endShowing());
    if (kind == ADS_REWARD::Gift) IngameGiftsPopup::ingameGiftspopupCloseStatic();
    if (kind == ADS_REWARD::Time && TimerHandler::Existing()) TimerHandler::Instance().callResult();
}

/// The server's time clears the flag; but when nobody waits for it, nothing else would, and an attack would stand
/// still.
Routine AdsManager::endShowing() {
    while (UIHandler::isInPause) co_await nextFrame();
    isAdShowing = false;
}

void AdsManager::payCoins() {
    if (GameEngine::isInVillage()) {
        const auto coins = static_cast<double>(PlayerProfile::CoinsForVideo);
        UIHandler::Instance().evaluateCoins(coins, true, Source);
        CoinAdder::Instance().flyFromCentre(Util::getCoinsCount(coins), EffectType::TYPE_COIN_MAIN_MENU);
    }
    count(coins_);
    UIHandler::Instance().updateWatchVideoButtons();
    HttpRequestHandler::Instance().addHttpRequest(HTTP_STATE::UPDATE_COINS);
}

void AdsManager::payEnergy() {
    if (GameEngine::isInVillage()) {
        PlayerProfile::getInstace().addEnergy(PlayerProfile::EnergyForVideo, Source);
        CoinAdder::Instance().flyFromCentre(1, EffectType::TYPE_MAINMENU_ENERGIES);
    }
    count(energies_);
    UIHandler::Instance().updateWatchVideoButtons();
    HttpRequestHandler::Instance().addHttpRequest(HTTP_STATE::UPDATE_ENERGIES);
}

void AdsManager::payTime() {
    SoundManager::Play(SOUND::Sound_Gameplay);
    SoundManager::changePictchRuntime(SOUND::Sound_Tornado, 0);
    TimerHandler::Instance().setCurrentTime(static_cast<float>(PlayerProfile::extraTimeForVideo));
    count(extraTime_);
}

void AdsManager::count(Tally& tally) {
    ++tally.count;
    tally.lastShown = Util::getCurrentMillis();
    savePrefs();
}

void AdsManager::savePrefs() {
    for (const Tally* tally : tallies()) {
        Preferences::setInt(tally->countKey, tally->count);
        Preferences::setString(tally->timeKey, std::to_string(tally->lastShown));
    }
    Preferences::save();
}

void AdsManager::reset() {
    for (Tally* tally : tallies()) tally->readCount();
    if (!energies_.readTime()) savePrefs();
    applyWindows();
}

void AdsManager::applyWindows() {
    for (Tally* tally : tallies()) {
        const int hours = tally == &energies_ ? PlayerProfile::ENERGY_VIDEO_TIME : PlayerProfile::OTHER_VIDEO_TIME;
        if (tally->lastShown <= Util::getCurrentMillis() - hours * Util::HOURS_TO_MILLISECEOND) tally->count = 0;
    }
}

void AdsManager::Tally::readCount() {
    count = Preferences::getInt(countKey, count);
}

bool AdsManager::Tally::readTime() {
    const auto stored = parseNumber(Preferences::getString(timeKey, std::to_string(lastShown)));
    lastShown = stored.value_or(lastShown);
    return stored.has_value();
}

void AdsManager::RequestInterstitial() {
    using Event = sdk::Ads::Event;
    constexpr int MaxRetries = 9;
    interstitial = sdk::Ads::get().load(sdk::Ads::Format::Interstitial, Interestial_ad_Unit_id, [this](Event event) {
        if (event == Event::Loaded || event == Event::Closed) failedInterestialCount = 0;
        if (event == Event::FailedToLoad && ++failedInterestialCount <= MaxRetries) RequestInterstitial();
        if (event == Event::Closed) callAfter(1s, [this] { RequestInterstitial(); });
    });
}

void AdsManager::ShowInterestialAd() {
    if (enableInterestialAds && interstitial->isLoaded()) interstitial->show();
}

}  // namespace zephrun

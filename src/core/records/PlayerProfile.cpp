/*
 * Holds the local player in memory and keeps part of that state on the device. The constructor
 * restores the bet, the multiplier index and the refresh counter from Preferences; saveBet,
 * setEnergyMultiplier and setRefreshCounter write them back. Coins and energies change in memory
 * only and are reported to analytics. A chosen bet starts in setBetOn, and getActualMultipler then
 * lets the multiplier count. Pictures come from the avatar assets or from a download, whose result
 * passes through setProfileImage to the listener.
 */
#include "core/records/PlayerProfile.h"

#include "core/records/OppProfileData.h"
#include "platform/data/Numbers.h"
#include "platform/storage/Preferences.h"
#include "protocol/KelpoApiConstants.h"
#include "services/analytics/CustomAnalytics.h"
#include "village/levels/LoadAllAssets.h"

namespace zephrun {

namespace {

using Keys = KelpoApiConstants;

constexpr const char* BetStateKey = "betState";
constexpr const char* BetTargetKey = "betOnUserId";
constexpr const char* MultiplierKey = "energyMultiplier";
constexpr const char* RefreshCounterKey = "refreshCounter";

constexpr int MultiplierCount = PlayerProfile::Multipler_Array.size();

void storeInt(std::string_view key, int value) {
    Preferences::setInt(key, value);
    Preferences::save();
}

}  // namespace

// A negative stored index is raised to 0 here, but one past the end of Multipler_Array passes: a
// stored 7 stays 7 until getActualMultipler lowers it to 2 and saves that.
PlayerProfile::PlayerProfile()
    : betState(static_cast<Bet_State>(Preferences::getInt(BetStateKey))),
      betOnUserID(Preferences::getString(BetTargetKey)),
      energyMultiplier(std::max(0, Preferences::getInt(MultiplierKey))),
      refreshCounter(Preferences::getInt(RefreshCounterKey)) {}

PlayerProfile& PlayerProfile::getInstace() {
    static const auto instance = std::make_shared<PlayerProfile>();
    return *instance;
}

// A text without a number and a stored "0" both come out as -1, the same mark for no id that
// userId starts with.
int64_t PlayerProfile::storedUserId() {
    const int64_t id = parseNumber(Preferences::getString(ProfileIdKey)).value_or(0);
    return id == 0 ? -1 : id;
}

void PlayerProfile::setUserId(int64_t id) {
    userId = id;
    // Setting -1 clears the id in memory only, so storedUserId still finds the one kept earlier.
    if (id == -1) return;
    Preferences::setString(ProfileIdKey, std::to_string(id));
    Preferences::save();
}

const std::string& PlayerProfile::Country() {
    // Read on first use, then held. An empty value from setCountry brings the stored one, or the
    // fallback, back at the next call.
    if (country.empty()) country = Preferences::getString(Keys::ATTRIBUTE_Country, "India");
    return country;
}

void PlayerProfile::setLanguageSelected(zephrun::LanguageSelected language) {
    languageSelected = language;
    storeInt(LanguageKey, static_cast<int>(language));
}

Json PlayerProfile::senderJson() const {
    Json sender = Json::object({{Keys::ATTRIBUTE_USER_ID, userId}, {Keys::ATTRIBUTE_avtar, selectedAvtar}});
    if (!fb_id.empty()) sender.set(Keys::ATTRIBUTE_fb_id, fb_id);
    if (!name.empty()) sender.set(Keys::ATTRIBUTE_name, name);
    if (!picUrl.empty()) sender.set(Keys::ATTRIBUTE_picUrl, picUrl);
    return sender;
}

void PlayerProfile::addCoins(double count, const std::string& source) {
    coins += count;
    CustomAnalytics::Instance().SourceCoins(count, source);
}

void PlayerProfile::SinkCoins(double count, const std::string& source) {
    // A raid can land between choosing a building and paying for it, and the back end stores no debts.
    coins = std::max(0.0, coins - count);
    // The full price is reported even where the clamp took less: 300 coins less 500 leaves 0, and
    // 500 goes to analytics.
    CustomAnalytics::Instance().SinkCoins(count, source);
}

void PlayerProfile::addEnergy(int64_t count, const std::string& source) {
    currentEnergies += static_cast<double>(count);
    CustomAnalytics::Instance().SourceEnergy(count, source);
}

void PlayerProfile::saveBet(std::string_view target) const {
    // The target is the argument, which may differ from betOnUserID. It needs no save of its own,
    // because storeInt saves right after.
    Preferences::setString(BetTargetKey, target);
    storeInt(BetStateKey, static_cast<int>(betState));
}

void PlayerProfile::setEnergyMultiplier(int index) {
    // With three multipliers the valid indexes are 0 to 2, so a caller can step on without a
    // check: 2 + 1 = 3 becomes 0.
    energyMultiplier = index >= 0 && index < MultiplierCount ? index : 0;
    storeInt(MultiplierKey, energyMultiplier);
}

int PlayerProfile::getActualMultipler(bool considerState) {
    PlayerProfile& player = getInstace();
    // Must precede the lookup, which has no bounds check of its own.
    if (player.energyMultiplier >= MultiplierCount) player.setEnergyMultiplier(MultiplierCount - 1);
    // With index 2 the result is 3; when `considerState` is set and the bet is not on, index 0 is
    // used and the result is 1.
    return Multipler_Array[considerState && player.betState != Bet_State::State_On ? 0 : player.energyMultiplier];
}

// Call it once OppProfileData holds the new opponent, whose id becomes the target. A running bet
// is left alone, target included; a state other than intermediate ends as off with an empty
// target.
void PlayerProfile::setBetOn() {
    if (betState == Bet_State::State_On) return;
    const bool chosen = betState == Bet_State::State_Intermediate;
    betState = chosen ? Bet_State::State_On : Bet_State::State_Off;
    betOnUserID = chosen ? std::to_string(OppProfileData::getInstace().UserId()) : "";
    saveBet(betOnUserID);
}

void PlayerProfile::setRefreshCounter(int count) {
    refreshCounter = count;
    storeInt(RefreshCounterKey, count);
}

void PlayerProfile::addProfileImage(Sprite picture, int64_t userId) {
    // An empty picture is not cached, as it would hold the place and keep a later real one out.
    if (picture) profileImages.try_emplace(userId, std::move(picture));
}

Sprite PlayerProfile::getProfileImage(int64_t userId, AVTAR_ID avatar) {
    const OppProfileData& opponent = OppProfileData::getInstace();
    // For the current opponent the avatar in its record overrides the one passed in.
    if (userId == opponent.UserId()) avatar = opponent.SelectedAvtartId();
    if (avatar != AVTAR_ID::AVTAR_FB) return LoadAllAssets::Instance().getAvtarImage(avatar);
    const auto cached = profileImages.find(userId);
    return cached == profileImages.end() ? nullptr : cached->second;
}

Sprite PlayerProfile::ProfileImage() const {
    return selectedAvtar == AVTAR_ID::AVTAR_FB ? getFbProfilePic()
                                               : LoadAllAssets::Instance().getAvtarImage(selectedAvtar);
}

void PlayerProfile::setProfileImage(Sprite picture) {
    profileImage = std::move(picture);
    // With another avatar chosen the picture is only kept, ready for a switch to the social one.
    if (selectedAvtar == AVTAR_ID::AVTAR_FB) profilePicDelegate.tell(profileImage);
}

Sprite PlayerProfile::getFbProfilePic() const {
    return profileImage ? profileImage : LoadAllAssets::DefaultProfileImage();
}

void PlayerProfile::ImageDownloaded(Sprite picture) {
    setProfileImage(std::move(picture));
}

void PlayerProfile::ImageDownloadFailed() {
    // The default replaces the picture held so far, and the listener hears of it as after a
    // success.
    setProfileImage(LoadAllAssets::DefaultProfileImage());
}

}  // namespace zephrun

#pragma once

#include <array>
#include <map>
#include <optional>

#include "backend/requests/HttpRequestCallback.h"
#include "core/records/Bet_State.h"
#include "core/records/FBInvitationData.h"
#include "core/records/FB_FREIND.h"
#include "core/records/FactoryPrizes.h"
#include "core/records/ListenerSlot.h"
#include "core/records/Postion.h"
#include "core/records/RevengeLog.h"
#include "screens/gifts/GiftsRecievedData.h"
#include "screens/gifts/GiftsSentData.h"

namespace zephrun {

enum class LanguageSelected;

/// The local player, with the configuration and the lists that the whole game reads.
class PlayerProfile : public HttpRequestCallback {
public:
    /// Preferences that the start-up reads too.
    static constexpr const char* ProfileIdKey = "profileId";
    static constexpr const char* LanguageKey = "languageSelected";
    /// How long the attack log was when it was last seen.
    static constexpr const char* VisitedRevengeLogsKey = "visitedRevengeLogs";

    static PlayerProfile& getInstace();
    /// The id that this device keeps; -1 when it has none.
    static int64_t storedUserId();

    // The configuration, as it stands until a reply replaces it

    static inline int currentMaps = 15;
    /// Hours after which the counts of watched videos start again.
    static inline int ENERGY_VIDEO_TIME = 12;
    static inline int OTHER_VIDEO_TIME = 24;
    /// The gift window, in hours.
    static inline int DAILY_GIFTS_TIME_LIMIT = 24;
    /// A refresh costs the base, and the rate for each earlier one.
    static inline int64_t REFRESh_OPP_BASE = 50'000;
    static inline int64_t REFRESh_OPP_RATE = 50'000;
    /// Energies for an accepted invitation.
    static inline int InviteReward = 15;
    static inline int TIME_DEFNCE_MAX_TIME_IN_HOURS = 24;
    static inline int DAILY_REWARDS_TIME_IN_HOURS = 24;
    /// The length of a refill step, and what it brings.
    static inline int MAX_TIME_FOR_MAX_ENERGY_IN_MINUTES = 30;
    static inline int ENERGY_PER_MAX_Time = 1;
    /// Limits only the refill.
    static inline int maxEnergy = 10;
    static inline int energyGiftCount = 1;
    static inline int coinsGiftCount = 250;
    static inline int maxGift = 50;
    static inline int extraTimeForVideo = 10;
    static inline int64_t CoinsForVideo = 250;
    static inline int EnergyForVideo = 1;
    static inline double maxRaidCoinsValue = 10'000'000;

    static constexpr int MaxTressureCount = 5;
    static constexpr int TressuresWithCoins = 4;
    static constexpr std::array<int, 3> Multipler_Array{1, 2, 3};

    /// The device's push token: a secret, never to be logged.
    static inline std::string FCM_TOKEN_ANDROID;
    static inline std::string FCM_TOKEN_IOS;
    /// The back end's time at the last anchoring, and the game clock at that moment.
    static inline int64_t SERVER_TIME = 0;
    static inline int64_t matchedLocalTime = 0;

    /// Fills the record, the configuration, the prices, the attack log and the opponent from a profile reply.
    void setData(const Json& reply, bool hasOppProfile, bool isFromGetProfile, bool isResetServerTime);
    /// What the block lacks becomes 0.
    static void setConfig(const Json& constants);

    // Who the player is

    int64_t UserId() const { return userId; }
    /// Also keeps it on the device, unless it is -1.
    void setUserId(int64_t id);
    const std::string& Name() const { return name; }
    void setName(std::string value) { name = std::move(value); }
    AVTAR_ID SelectedAvtar() const { return selectedAvtar; }
    void setSelectedAvtar(AVTAR_ID value) { selectedAvtar = value; }
    const std::string& FB_ID() const { return fb_id; }
    void setFB_ID(std::string value) { fb_id = std::move(value); }
    const std::string& AccessToken() const { return accessToken; }
    void setAccessToken(std::string value) { accessToken = std::move(value); }
    const std::string& PicUrl() const { return picUrl; }
    void setPicUrl(std::string value) { picUrl = std::move(value); }
    const std::string& Country();
    void setCountry(std::string value) { country = std::move(value); }
    zephrun::LanguageSelected LanguageSelected() const { return languageSelected; }
    void setLanguageSelected(zephrun::LanguageSelected language);
    int CurrentXp() const { return currentXp; }
    void setCurrentXp(int value) { currentXp = value; }
    bool IsBlocked() const { return isBlocked; }
    void setIsBlocked(bool value) { isBlocked = value; }
    bool InviteRewardGiven() const { return inviteRewardGiven; }
    void setInviteRewardGiven(bool value) { inviteRewardGiven = value; }
    bool NotifyMe() const { return notifyMe; }
    void setNotifyMe(bool value) { notifyMe = value; }
    bool NotifyMeGeneral() const { return notifyMeGeneral; }
    void setNotifyMeGeneral(bool value) { notifyMeGeneral = value; }
    /// What the player's gifts tell their receivers: id and avatar, and social id, name and picture where known.
    Json senderJson() const;

    // Coins and energies

    double Coins() const { return coins; }
    /// Adds: the argument is a change.
    void setCoins(double change) { coins += change; }
    double CurrentEnergies() const { return currentEnergies; }
    /// Adds: the argument is a change.
    void setCurrentEnergies(double change) { currentEnergies += change; }
    void setDefaultCoins(double value) { coins = value; }
    void setDefaultEnergies(double value) { currentEnergies = value; }
    /// These three report the change to analytics under its source.
    void addCoins(double count, const std::string& source);
    void SinkCoins(double count, const std::string& source);
    void addEnergy(int64_t count, const std::string& source);
    int64_t IngameGiftsCount() const { return ingameGiftsCount; }
    void setIngameGiftsCount(int64_t value) { ingameGiftsCount = value; }

    // The bet and the refresh

    Bet_State BET_STATE() const { return betState; }
    void setBET_STATE(Bet_State value) { betState = value; }
    const std::string& BetOnUserID() const { return betOnUserID; }
    void setBetOnUserID(std::string value) { betOnUserID = std::move(value); }
    /// Keeps the bet's state, and that opponent's id as its target, on the device.
    void saveBet(std::string_view target) const;
    /// An index into Multipler_Array.
    int EnergyMultiplier() const { return energyMultiplier; }
    /// Wraps round to 0, and is kept on the device.
    void setEnergyMultiplier(int index);
    /// The next attack's cost in energies and its reward's factor; with `considerState`, 1 unless the bet runs.
    static int getActualMultipler(bool considerState);
    /// A new opponent has arrived: a chosen bet starts to run.
    void setBetOn();
    int RefreshCounter() const { return refreshCounter; }
    void setRefreshCounter(int count);

    // The village

    /// By kind, from B1.
    static inline std::vector<FactoryPrizes> factoryPrizes;
    static inline std::vector<double> factoryRepairPrizes;

    static bool isMaxReached(BuildingType type, int currentBuildingCount);
    static double getCurrentPrizeForBuilding(BuildingType type, int currentBuildingCount);
    static double getFactoryRepairPrice(BuildingType type);

    PostionList& Postions() { return postions; }
    Json getPostionsJson() const;
    int getCountOfBuildingAvailableToDestroy() const;
    /// Only the undamaged.
    int getBuildingsCount(BuildingType type) const;
    bool isBuildingNeedsTobeRepaired(BuildingType type) const;
    int getBuildingsToBeRepairedCount(BuildingType type) const;
    /// Damaged or not.
    int repairedPostionsCount(BuildingType type) const;
    /// The placements as they will be once that kind is repaired.
    Json repairedPostionsJson(BuildingType type) const;
    /// Applies another player's attack. Throws, having changed nothing, when the placements are no JSON.
    void setNotificationData(std::string_view positionsJson, int64_t coinsLooted);

    // The attack log: newest first, one entry for each attacker

    static inline std::vector<std::shared_ptr<RevengeLog>> revengeLogs;
    static inline bool visitedRevengeLogs = false;

    static void addRevengeLog(const RevengeLog& log);
    /// For the badge: 0 once the log has been seen.
    static int getRevengeLogsCount();
    /// Marks the revenge as taken; the entry stays.
    static void removeRevengeLog(RevengeLog& log) { log.setIsRevengeTaken(true); }

    // Invitations

    static inline std::vector<FBInvitationData> appInvites;

    static void addInvite(const FBInvitationData& invitation);
    /// Takes out the first invitation, unless an inviter has been rewarded already.
    std::optional<FBInvitationData> getAppInviteData();

    // Gifts

    static inline std::vector<GiftsRecievedData> giftsRecieved;
    static inline GiftsSentData giftsSentData;
    static inline bool visitedcoinsGiftRecived = false;
    static inline bool visitedenergiesGiftRecived = false;

    static void setGiftsReceieved(const Json& gifts, bool clear);
    /// The waiting gifts from one friend.
    static std::vector<GiftsRecievedData> isCoinsRecieved(std::string_view fbid);
    static std::vector<GiftsRecievedData> isEnergyRecieved(std::string_view fbid);
    static std::optional<GiftsRecievedData> getInviteReturnGiftRecievedData();
    static int getGiftsCoinsRecievedCount();
    static int getGiftsEnergyRecievedCount();
    /// For the badge: the gifts on tabs that have not been seen.
    static int getGiftsRecievedCount();
    /// Credits and removes the gifts with these ids.
    static void consumeGifts(const Json& giftAutoIds);

    static void addGiftsData(int64_t userId, int giftId) { giftsSentData.addGiftsData(userId, giftId); }
    static std::string getCoinsSentTimeString(int64_t userId) { return giftsSentData.getCoinsSentTimeString(userId); }
    static std::string getEenergiesSentTimeString(int64_t userId) {
        return giftsSentData.getEenergiesSentTimeString(userId);
    }

    // Friends

    static inline std::vector<FB_FREIND> friends;

    void setFriends(std::vector<FB_FREIND> list);
    static bool isFreind(int64_t userID);
    void addFriendsFetchCallbackDelegate(const Tracked& owner, FriendsFetchCallback listener) {
        friendsFetchCallback.set(owner, std::move(listener));
    }
    void removeFriendsFetchCallbackDelegate(const Tracked& owner) { friendsFetchCallback.remove(owner); }

    // Pictures. To show another player's, use showUserPicture.

    static inline std::map<int64_t, Sprite> profileImages;

    /// The first picture of a user stays.
    static void addProfileImage(Sprite picture, int64_t userId);
    /// The avatar's picture, or the cached one of a social account, or none.
    static Sprite getProfileImage(int64_t userId, AVTAR_ID avatar);
    Sprite ProfileImage() const;
    void setProfileImage(Sprite picture);
    Sprite getFbProfilePic() const;
    bool isPicUrlAvailable() const { return !picUrl.empty(); }
    void addProfilePicDelegate(const Tracked& owner, ProfilePicDelegate listener) {
        profilePicDelegate.set(owner, std::move(listener));
    }
    void removeProfilePicDelegate(const Tracked& owner) { profilePicDelegate.remove(owner); }

    void ImageDownloaded(Sprite picture) override;
    void ImageDownloadFailed() override;

    /// For getInstace.
    PlayerProfile();

private:
    void readSwitches(const Json& profile);
    void readIdentity(const Json& profile);
    void readHoldings(const Json& profile);

    Bet_State betState;
    std::string betOnUserID;
    ListenerSlot<> friendsFetchCallback;
    AVTAR_ID selectedAvtar = AVTAR_ID::AVTAR_NONE;
    bool inviteRewardGiven = false;
    ListenerSlot<Sprite> profilePicDelegate;
    Sprite profileImage;
    int energyMultiplier;
    int refreshCounter;
    zephrun::LanguageSelected languageSelected{};
    PostionList postions;
    int64_t ingameGiftsCount = 5;
    double coins = 0;
    std::string fb_id;
    std::string name;
    bool notifyMe = true;
    bool notifyMeGeneral = true;
    bool isBlocked = false;
    std::string accessToken;
    std::string picUrl;
    std::string country;
    int64_t userId = -1;
    int currentXp = 1;
    double currentEnergies = 0;
};

}  // namespace zephrun

#pragma once

#include "backend/requests/HttpRequestCallback.h"
#include "core/records/AVTAR_ID.h"
#include "core/records/ListenerSlot.h"
#include "core/records/Postion.h"

namespace zephrun {

/// The player or bot whose village the next attack goes to, and what an attack pays.
class OppProfileData : public HttpRequestCallback {
public:
    static OppProfileData& getInstace();

    /// Reads the rewards of a profile reply, and its opponent when it has one.
    void setData(const Json& reply, bool hasOppProfile);
    /// Makes that profile the opponent.
    void setJsonFromNewOpp(const Json& profile);
    void setPostionsJson(const Json& positions) { postions = readPostions(positions); }
    /// Applies somebody else's attack on the opponent. Throws, having changed nothing, when the placements are no JSON.
    void setNotificationData(std::string_view positionsJson, int64_t coinsLooted);

    /// All placements, or only the buildings that the player destroyed in this attack.
    Json getPostionsJson(bool full) const;
    /// For the attack report.
    Json getJson() const;
    /// For a bot's file.
    Json getJsonFull() const;

    PostionList& Postions() { return postions; }
    int getCountOfBuildingAvailableToDestroy() const { return countUndamaged(postions); }
    bool isDetroyedAllFactories() const { return getCountOfBuildingAvailableToDestroy() == 0; }
    bool canRaidThisUser() const;
    double DestoryMoneyForFactory(BuildingType type) const;

    /// What the opponent can lose.
    double Coins() const { return coins; }
    /// Adds: the argument is a change. The coins stop at 0.
    void setCoins(double change) { coins = std::max(0.0, coins + change); }
    void setDefaultCoins(double value) { coins = value; }

    /// Negative for a bot.
    int64_t UserId() const { return userId; }
    void setUserId(int64_t value) { userId = value; }
    const std::string& Name() const { return name; }
    void setName(std::string value) { name = std::move(value); }
    AVTAR_ID SelectedAvtartId() const { return selectedAvtartId; }
    void setSelectedAvtartId(AVTAR_ID value) { selectedAvtartId = value; }
    const std::string& FB_ID() const { return fb_id; }
    void setFB_ID(std::string value) { fb_id = std::move(value); }
    const std::string& AccessToken() const { return accessToken; }
    void setAccessToken(std::string value) { accessToken = std::move(value); }
    const std::string& PicUrl() const { return picUrl; }
    void setPicUrl(std::string value) { picUrl = std::move(value); }
    int CurrentXp() const { return currentXp; }
    void setCurrentXp(int value) { currentXp = value; }
    bool IsRaided() const { return isRaided; }
    void setIsRaided(bool value) { isRaided = value; }
    /// From the revenge reply until the objective is asked for.
    bool IsTakingRevenge() const { return isTakingRevenge; }
    void setIsTakingRevenge(bool value) { isTakingRevenge = value; }

    double PerfectRaidBaonus() const { return perfectRaidBaonus; }
    void setPerfectRaidBaonus(double value) { perfectRaidBaonus = value; }
    double ObjectiveComplereBaonus() const { return objectiveComplereBaonus; }
    void setObjectiveComplereBaonus(double value) { objectiveComplereBaonus = value; }
    /// At a full clock.
    double RemaingTimeBonus() const { return remaingTimeBonus; }
    void setRemaingTimeBonus(double value) { remaingTimeBonus = value; }
    double MinRaidCoins() const { return minRaidCoins; }
    void setMinRaidCoins(double value) { minRaidCoins = value; }

    bool isPicUrlAvailable() const { return !picUrl.empty() && selectedAvtartId == AVTAR_ID::AVTAR_FB; }
    Sprite ProfileImage() const;
    void setProfileImage(Sprite picture);
    void addProfilePicDelegate(const Tracked& owner, ProfilePicDelegate listener) {
        profilePicDelegate.set(owner, std::move(listener));
    }
    void removeProfilePicDelegate(const Tracked& owner) { profilePicDelegate.remove(owner); }

    void ImageDownloaded(Sprite picture) override;
    void ImageDownloadFailed() override;

private:
    Json villageJson(bool full) const;

    AVTAR_ID selectedAvtartId = AVTAR_ID::AVTAR_NONE;
    ListenerSlot<Sprite> profilePicDelegate;
    Sprite profileImage;
    PostionList postions;
    double coins = 0;
    std::string fb_id;
    std::string name;
    std::string accessToken;
    std::string picUrl;
    bool isRaided = false;
    int64_t userId = -1;
    bool isTakingRevenge = false;
    int currentXp = 1;
    double perfectRaidBaonus = 1;
    double objectiveComplereBaonus = 1;
    double remaingTimeBonus = 1;
    double minRaidCoins = 1;
    std::vector<double> factoryDestroyMoney;
};

}  // namespace zephrun

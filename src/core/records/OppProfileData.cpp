/*
 * Keeps the one opponent that the next attack goes to, filled from the back end's replies and
 * altered when somebody else attacks the same village. It decides whether a raid still pays, and
 * writes the village as JSON for the report or a bot's file. A downloaded picture is stored first
 * and then passed to the one listener.
 */
#include "core/records/OppProfileData.h"

#include "core/engine/GameEngine.h"
#include "core/mainscreen/UIHandler.h"
#include "core/records/PlayerProfile.h"
#include "core/records/ProfileReading.h"
#include "platform/data/Log.h"
#include "platform/data/Numbers.h"
#include "protocol/KelpoApiConstants.h"
#include "village/inventory/DefenceManager.h"
#include "village/levels/LoadAllAssets.h"

namespace zephrun {

namespace {

using Keys = KelpoApiConstants;

/// A raid never takes all that a player has.
constexpr float RaidableShare = 0.8f;

}  // namespace

OppProfileData& OppProfileData::getInstace() {
    // Owned by a shared_ptr because the HUD calls shared_from_this for the picture request, which
    // needs such an owner.
    static const auto instance = std::make_shared<OppProfileData>();
    return *instance;
}

void OppProfileData::setData(const Json& reply, bool hasOppProfile) {
    isRaided = false;
    // Without a new profile the old village and coins stay; only the raided mark and the rewards
    // change.
    if (hasOppProfile) setJsonFromNewOpp(reply[Keys::ATTRIBUTE_opponenetProfile]);
    factoryDestroyMoney = readFiveNumbers(reply[Keys::ATTRIBUTE_factoriesDestoryMoney]);
    minRaidCoins = reply[Keys::ATTRIBUTE_minRaidCoins].asDouble();
    perfectRaidBaonus = reply[Keys::ATTRIBUTE_perfectRaidBonus].asDouble();
    remaingTimeBonus = reply[Keys::ATTRIBUTE_remainingTimeBonus].asDouble();
    objectiveComplereBaonus = reply[Keys::ATTRIBUTE_objectiveCompleteBonus].asDouble();
}

void OppProfileData::setJsonFromNewOpp(const Json& profile) {
    // Checked before any field is written, so a profile without a usable id leaves the previous
    // opponent whole.
    const auto id = parseNumber(profile[Keys::ATTRIBUTE_USER_ID].asString());
    if (!id) return Log::warning("An opponent without an id was ignored");

    userId = *id;
    isRaided = false;
    const double raidable = profile[Keys::Coins_Atrribute].asDouble() * RaidableShare;
    // 1000 coins leave about 800 to win, less if maxRaidCoinsValue is lower, and a negative amount
    // becomes 0. setCoins would add to the last opponent's coins instead of replacing them.
    setDefaultCoins(std::max(0.0, std::min(PlayerProfile::maxRaidCoinsValue, raidable)));
    currentXp = readLevel(profile);
    name = profile[Keys::ATTRIBUTE_name].asString();
    // A missing avatar reads as -1, which is AVTAR_NONE.
    selectedAvtartId = static_cast<AVTAR_ID>(profile[Keys::ATTRIBUTE_avtar].asInt(-1));
    fb_id = profile[Keys::ATTRIBUTE_fb_id].asString();
    picUrl = profile[Keys::ATTRIBUTE_picUrl].asString();
    // Drops the last opponent's picture; until a new one is set, ProfileImage gives the default.
    profileImage = nullptr;
    setPostionsJson(profile[Keys::positions_Atrribute]);
    DefenceManager::setoppJson(profile[Keys::ATTRIBUTE_defenceData]);
}

void OppProfileData::setNotificationData(std::string_view positionsJson, int64_t coinsLooted) {
    const Json reported = parseReportedPostions(positionsJson);
    for (size_t i = 0; i < reported.items().size(); ++i) {
        // A longer report extends the list: with 3 known and 5 reported, entries 3 and 4 are
        // appended. A shorter one leaves the rest untouched.
        if (i == postions.size()) postions.push_back(std::make_shared<Postion>());
        postions[i]->setJson(reported[i]);
    }
    if (!positionsJson.empty()) DefenceManager::setoppJson({});
    // setCoins adds its argument, hence the minus sign.
    if (const auto lost = static_cast<double>(coinsLooted); lost > 0 && coins > lost) setCoins(-lost);

    UIHandler& ui = UIHandler::Instance();
    ui.enablAttackMenuShineEffect(canRaidThisUser());
    // Asked after the damage and loss are applied: the attack may have left no building standing
    // or too few coins, and then another opponent is fetched.
    if (canRaidThisUser()) {
        ui.setMainMenuData();
    } else {
        GameEngine::Instance().getNewOpp();
    }
}

Json OppProfileData::getPostionsJson(bool full) const {
    // Filters a copy of the list, so the village itself keeps all its placements.
    PostionList listed = postions;
    std::erase_if(listed, [full](const auto& postion) {
        const bool isBox = postion->type == BuildingType::B_Tressure || postion->type == BuildingType::Power;
        return !full && (!postion->isDamagedByMe || isBox);
    });
    return writePostions(listed);
}

Json OppProfileData::villageJson(bool full) const {
    return Json::object({{Keys::positions_Atrribute, getPostionsJson(full)},
                         {Keys::BuildingsAvailableToDestory_Atrribute, getCountOfBuildingAvailableToDestroy()},
                         {Keys::ATTRIBUTE_defenceData, DefenceManager::getOppJson()}});
}

Json OppProfileData::getJson() const {
    return villageJson(false);
}

Json OppProfileData::getJsonFull() const {
    Json profile = villageJson(true);
    profile.set(Keys::ATTRIBUTE_name, name).set(Keys::ATTRIBUTE_XP_LVL, currentXp).set(Keys::Coins_Atrribute, coins);
    profile.set(Keys::ATTRIBUTE_avtar, selectedAvtartId).set(Keys::ATTRIBUTE_USER_ID, userId);
    return Json::object({{Keys::profile_Atrribute, profile}});
}

bool OppProfileData::canRaidThisUser() const {
    return !isRaided && !isDetroyedAllFactories() && coins >= minRaidCoins;
}

double OppProfileData::DestoryMoneyForFactory(BuildingType type) const {
    const double* money = entryForKind(factoryDestroyMoney, type);
    // A kind without an entry pays nothing.
    return money ? *money : 0;
}

Sprite OppProfileData::ProfileImage() const {
    return profileImage ? profileImage : LoadAllAssets::DefaultProfileImage();
}

void OppProfileData::setProfileImage(Sprite picture) {
    profileImage = std::move(picture);
    profilePicDelegate.tell(profileImage);
}

void OppProfileData::ImageDownloaded(Sprite picture) {
    setProfileImage(std::move(picture));
}

void OppProfileData::ImageDownloadFailed() {
    // A failed download also reaches the listener, with the default picture.
    setProfileImage(LoadAllAssets::DefaultProfileImage());
}

}  // namespace zephrun

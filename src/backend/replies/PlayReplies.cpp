/*
 * Carries out what the server's answers change in the village and the attack. A handler copies
 * parts of `reply.json`, the server's answer, into the shared player, opponent and defence
 * records, then refreshes the interface, starts an attack or queues another request. `reply.extra`
 * holds what the sender attached to the request, such as the coins at stake or the kind of
 * building. The order inside a handler matters, because later calls read the records and flags
 * that earlier ones have just set.
 */
#include "attack/hud/TimerHandler.h"
#include "attack/objective/ObjectiveHandler.h"
#include "backend/replies/Replies.h"
#include "backend/requests/HttpRequestHandler.h"
#include "core/effects/CoinAdder.h"
#include "core/engine/GameEngine.h"
#include "core/mainscreen/UIHandler.h"
#include "core/records/OppProfileData.h"
#include "core/records/PlayerProfile.h"
#include "core/tutorial/FtueManager.h"
#include "core/util/Util.h"
#include "platform/data/Log.h"
#include "platform/storage/Preferences.h"
#include "protocol/KelpoApiConstants.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/CustomAnalytics.h"
#include "village/build/BuildMenu.h"
#include "village/grid/Grid.h"
#include "village/inventory/DefenceManager.h"
#include "village/levels/LoadAssetBundle.h"

namespace zephrun::Replies {

namespace {

using Keys = KelpoApiConstants;

// The level is read from the player's record at the moment of the call, so a new level must be
// stored there first.
void openOwnVillage(bool isLevelUp) {
    LoadAssetBundle::Instance().loadAssetBundle(PlayerProfile::getInstace().CurrentXp(), State::State_Go_To_Main_Menu,
                                                isLevelUp);
}

void takeOpponent(const Json& profile) {
    OppProfileData::getInstace().setJsonFromNewOpp(profile);
    UIHandler::Instance().enablePleaseWaitUI(false);
}

void takeNextOpponent(const Reply& reply) {
    takeOpponent(reply.json[Keys::profile_Atrribute]);
    UIHandler::Instance().enablAttackMenuShineEffect(true);
    PlayerProfile::getInstace().setBetOn();
}

void watchOpponent() {
    HttpRequestHandler::Instance().addHttpRequest(HTTP_STATE::REGISTER_FOR_NOTIFICATION);
}

// The animation flag is cleared before `play()` so that the call starts with it down.
void startAttack() {
    UIHandler::playAnimationRunning = false;
    UIHandler::Instance().play();
}

/// An attack's clock runs on while the game is away, unless a video was the reason.
void chargeTimeAway(int64_t millis) {
    // Asks for an engine that already exists, so a time reply that comes before there is one
    // passes without effect and creates nothing.
    const GameEngine* engine = GameEngine::Existing();
    if (!engine || engine->EngineState() != State::State_Play || !FtueManager::isFtueComplete() ||
        AdsManager::isAdShowing)
        return;
    // The cast keeps the fraction of a second that a division of integers would drop.
    TimerHandler::Instance().addCurrentTime(static_cast<float>(millis) / Util::SECONDS_TO_MILLISECEOND);
}

}  // namespace

void levelledUp(const Reply& reply) {
    GameEngine::Instance().resetDefenceElementsOnLevelUp();
    Log::debug("XP_LEVEL_UP : ");
    // Must come before `openOwnVillage`, which picks the village by the level in this record.
    PlayerProfile::getInstace().setData(reply.json, false, false, false);
    CustomAnalytics::Instance().XpLevelUP();
    openOwnVillage(true);
}

void objectiveArrived(const Reply& reply) {
    // Positions are replaced only when the reply has them; the defence data and the objective are
    // handed on without such a check.
    if (reply.json.has(Keys::positions_Atrribute)) {
        OppProfileData::getInstace().setPostionsJson(reply.json[Keys::positions_Atrribute]);
    }
    DefenceManager::setoppJson(reply.json[Keys::ATTRIBUTE_defenceData]);
    ObjectiveHandler::setJson(reply.json[Keys::ATTRIBUTE_objective]);
}

void opponentArrived(const Reply& reply) {
    takeNextOpponent(reply);
    UIHandler::Instance().setMainMenuData();
}

void opponentRefreshed(const Reply& reply) {
    takeNextOpponent(reply);
    PlayerProfile& player = PlayerProfile::getInstace();
    player.setRefreshCounter(player.RefreshCounter() + 1);
    UIHandler::Instance().setMainMenuData();
    // Without coins in the extra data the refresh ends here, with no charge and no notification
    // request.
    if (!reply.extra.has(Keys::Coins_Atrribute)) return;
    watchOpponent();
    // The extra data holds the price as a positive number: 500 is passed on as -500.
    UIHandler::Instance().evaluateCoins(-reply.extra[Keys::Coins_Atrribute].asDouble(), true, "RefreshCoins");
}

void revengeArrived(const Reply& reply) {
    takeOpponent(reply.json[Keys::Data_ATTRIBUTE]);
    UIHandler::Instance().setMainMenuData();
    watchOpponent();
    // Set before the attack starts. It stays set until the `stake` body field has sent it and
    // cleared it.
    OppProfileData::getInstace().setIsTakingRevenge(true);
    startAttack();
    UIHandler::Instance().enablAttackMenuShineEffect(false);
}

// Amount and screen point both come from the extra data, not from the reply. Without a point the
// coins' effect gets the zero point.
void coinsSaved(const Reply& reply) {
    if (!reply.extra.has(Keys::Coins_Atrribute)) return;
    const double coins = reply.extra[Keys::Coins_Atrribute].asDouble();
    UIHandler::Instance().evaluateCoins(coins, false, "default");
    CoinAdder::Instance().addCoin(reply.extra.point(Keys::positions_Atrribute), Util::getCoinsCount(coins),
                                  EffectType::TYPE_COIN_MAIN_MENU, true);
}

void buildingsRepaired(const Reply& reply) {
    Log::debug("repairing building success");
    // With no kind in the extra data no building is repaired here, but the coin display is still
    // updated below.
    if (reply.extra.has(Keys::BuildingType)) {
        const auto kind = Util::ParseEnum<BuildingType>(reply.extra[Keys::BuildingType]);
        Log::debug("reapiring type {}", enumName(kind));
        GameEngine::Instance().repairBuildings(kind);
    }
    UIHandler::Instance().evaluateCoins(0, false, "default");
}

void defencesSaved(const Reply&) {
    if (GameEngine::Instance().EngineState() == State::State_menu && GameEngine::wasDefenceInBuyMode) {
        BuildMenu::openTab(BULID_TAB::TAB_DEFENCE);
        UIHandler::Instance().setCountOfBuildMenu();
    }
    // Cleared in every case, so a later save does not open the defence tab on the strength of an
    // old purchase.
    GameEngine::wasDefenceInBuyMode = false;
}

void tutorialSaved(const Reply&) {
    // Every other tutorial step leads straight into an attack; only this one goes back to the
    // player's own village, whose old tiles are removed before the load.
    if (FtueManager::FtueIndex() != ACTION_TO_DO::SHOW_USERS_VILLAGE) return startAttack();
    Grid::Instance().destroyTileObjects();
    openOwnVillage(false);
    UIHandler::Instance().enablePleaseWaitUI(false);
    UIHandler::Instance().setMainMenuData();
}

void timeArrived(const Reply& reply) {
    const bool hasTime = reply.json.has("Time");
    if (hasTime) Util::anchorClock(Util::readInteger(reply.json["Time"]));
    // Time away is now minus the moment of the pause: paused at 40,000 and back at 52,000 gives
    // 12,000 ms. A clock that has been set back would give a negative span, which counts as zero,
    // as does a reply without a time.
    chargeTimeAway(hasTime ? std::max<int64_t>(0, Util::getCurrentMillis() - UIHandler::pausedMilli) : 0);
    if (reply.json.has(Keys::ATTRIBUTE_Country)) {
        const std::string country = reply.json[Keys::ATTRIBUTE_Country].asString();
        PlayerProfile::getInstace().setCountry(country);
        // The profile takes the country from any reply that has one, but it is stored on the
        // device only if the reply also gave the time.
        if (hasTime) Preferences::setString(Keys::ATTRIBUTE_Country, country);
        Preferences::save();
    }
    // Cleared only after `chargeTimeAway`, which reads it; clearing it earlier would charge the
    // player for the length of a video.
    AdsManager::isAdShowing = false;
    UIHandler::isInPause = false;
}

}  // namespace zephrun::Replies

/*
 * Turns game events into named sets of parameters and sends each set to the analytics service, the
 * engine's analytics and the analytics SDK. An event method hands its title and values to report,
 * which collects them through addEventData and sends them with LogEvent. In between, the
 * parameters live in two members, one with typed values and one with texts, so one event must be
 * finished before the next begins. Figures that several events share come from small helpers,
 * which keep their keys the same.
 */
#include "services/analytics/CustomAnalytics.h"

#include "core/engine/ATTACK_MODE.h"
#include "core/mainscreen/UIHandler.h"
#include "core/records/PlayerProfile.h"
#include "core/util/Util.h"
#include "platform/data/EnumNames.h"
#include "sdk/Analytics.h"
#include "services/analytics/AnalyticsData.h"

namespace zephrun {

namespace {

using Data = AnalyticsData;

Json::Member level() {
    return {"Xp", PlayerProfile::getInstace().CurrentXp()};
}

Json::Member matches() {
    return {"TotalMatches", Data::totalMatches};
}

Json::Member purchases() {
    return {"Total_Purchases", Data::TotalPurchases};
}

Json::Member day() {
    return {"PhyscialDay", Data::PhysicalDay};
}

}  // namespace

void CustomAnalytics::addEventData(std::string_view key, Json value, bool resetValues) {
    // LogEvent leaves the parameters in place, so the first value of a new event has to pass true
    // here; otherwise the last event's values go out again with it.
    if (resetValues) dictionaryToSend = parameters = Json::object();
    // The text copy is made before value is moved away below. A bool becomes True or False here,
    // while the typed copy keeps it as a bool.
    parameters.set(key, value.isBool() ? (value.asBool() ? "True" : "False") : value.asString());
    dictionaryToSend.set(key, std::move(value));
}

void CustomAnalytics::LogEvent(const std::string& title) {
    // The service's request may be dropped, as when analytics are off. The result is not looked
    // at, and the other two still receive the event.
    logKelpoEvent(title);
    sdk::EngineAnalytics::get().customEvent(title, dictionaryToSend);
    sdk::Analytics::get().logEvent(title, parameters);
}

void CustomAnalytics::logKelpoEvent(const std::string& title) {
    Json body = Json::object({{"eventName", title}, {"snapShotParams", false}});
    for (const auto& [key, value] : dictionaryToSend.members()) {
        // Only plain values go into the request: a null, an array or an object among the
        // parameters is left out, though the other two receivers still get it.
        if (value.isString() || value.isBool() || value.isNumber()) body.set(key, value);
    }
    addHttpRequest(ANALYTICS_STATE::FIRE_EVENT, std::move(body));
}

void CustomAnalytics::report(const std::string& title, std::initializer_list<Json::Member> values) {
    // Comparing addresses finds the first member, and only that one clears the last event's
    // values: with three members the flags are true, false, false. An empty list would clear
    // nothing and send the old values again, so pass at least one.
    for (const Json::Member& member : values) addEventData(member.key, member.value, &member == values.begin());
    LogEvent(title);
}

void CustomAnalytics::reportPurchase(const std::string& title, double price, int64_t amount) {
    report(title, {level(), {"Dollar_Value", price}, {"Amount", amount}, matches(), purchases(), day()});
}

void CustomAnalytics::XpLevelUP() {
    report("Xp Level Up", {level(),
                           matches(),
                           purchases(),
                           {"Total_raids", Data::totalRaids},
                           {"Total_Attacks", Data::totalAttacks},
                           {"Coins_from_attack", Data::coinsFromAttack},
                           {"Coins_from_Raid", Data::coinsFromRaid},
                           {"Coins_from_ExtraBet", Data::coinsFromExtraBet},
                           day()});
    // Comes after the report, whose values are copied when it is built, so that the event shows
    // the totals as they stood before this call.
    Data::setLastModeValuesOnLevelup();
}

void CustomAnalytics::logFtueEvent(int step, const std::string& message) {
    const int64_t now = Util::getCurrentMillis();
    // With no tutorial event before it, an event reports 0. Otherwise the division drops the rest:
    // at 1,000 milliseconds to the second, a gap of 2,700 reports 2.
    const int64_t seconds = ftueMillis == -1 ? 0 : (now - ftueMillis) / Util::SECONDS_TO_MILLISECEOND;
    // Set after the subtraction, so that each step is timed from the one before it and not from
    // the first.
    ftueMillis = now;
    Instance().report("FTUE", {{"Ftue_Step", step}, {"Ftue_Messege", message}, {"Ftue_time", seconds}});
}

void CustomAnalytics::SourceEnergy(int64_t energy, const std::string& source) {
    report("Source_Energy", {level(), {"Energy", energy}, {"Source_", source}});
}

void CustomAnalytics::SourceCoins(double coins, const std::string& source) {
    report("Source_Coins", {level(), {"Coins", coins}, {"Source_", source}});
}

void CustomAnalytics::SinkCoins(double coins, const std::string& sink) {
    report("Sink_Coins", {level(), {"Coins", coins}, {"Sink_", sink}});
}

void CustomAnalytics::sendGift(const std::string& gift) {
    report("SendGift", {level(), {"Gift", gift}});
}

void CustomAnalytics::reciveGift(const std::string& gift) {
    report("RecieveGift", {level(), {"Gift", gift}});
}

// The bet goes out as text: a betX of 3 is sent as 3X.
void CustomAnalytics::attackStarted(ATTACK_MODE mode, int betX, double opponentCoins) {
    report("AttackStarted", {level(),
                             {"mode", enumName(mode)},
                             {"Bet", std::to_string(betX) + "X"},
                             {"Opp_Coins", opponentCoins},
                             matches()});
}

void CustomAnalytics::attackOver(ATTACK_MODE mode, bool objectiveComplete, double coinsEarned) {
    report("AttackOver", {level(),
                          {"mode", enumName(mode)},
                          {"objectiveComplete", objectiveComplete},
                          {"CoinsEarned", coinsEarned},
                          {"BuildingPicked", Data::Buildingspicked},
                          {"DecorPicked", Data::decorPicked},
                          matches(),
                          {"IsPurchaseUser_Key", Data::isPurchaseUser()}});
}

void CustomAnalytics::ExtraGifxBoxUsed() {
    report("ExtraGifxBoxUsed", {level(), matches()});
}

void CustomAnalytics::ExtraGifxBoxPurchased(double price, int64_t amount) {
    reportPurchase("Purchased_ExtraGifxBox", price, amount);
}

void CustomAnalytics::CoinsPurchased(double price, int64_t amount) {
    reportPurchase("Purchased_Coins", price, amount);
}

void CustomAnalytics::EnergyPurchased(double price, int64_t amount) {
    reportPurchase("Purchased_Energy", price, amount);
}

void CustomAnalytics::TakeRevenge() {
    report("Take Revenge", {level()});
}

void CustomAnalytics::FriendInviteSent() {
    report("FriendInviteSent", {level()});
}

void CustomAnalytics::DefencePlaced(std::string_view defence) {
    report("Defence Placed", {level(), {"defenceID", defence}});
}

void CustomAnalytics::BuildingPlaced(double coins, BuildingType type) {
    report("Building Placed",
           {level(), {"Coins", coins}, {"BuildingId", type}, {"TotalBuildings", UIHandler::starCount()}});
}

// The count is the caller's, while BuildingPlaced reads its total from UIHandler.
void CustomAnalytics::BuildingRepaired(double coins, BuildingType type, int count) {
    report("Building Repaired", {level(), {"Coins", coins}, {"BuildingId", type}, {"TotalBuildings", count}});
}

void CustomAnalytics::continusosTapEvernt(int64_t taps, bool triedDragging) {
    report("Continuously_Tap", {{"Tap_Counts", taps}, {"Drag_Tried", triedDragging}});
}

void CustomAnalytics::continusosTapEverntDuringDestroyAllTrees(int64_t taps, bool triedDragging) {
    report("Continuously_Tap_Destroy_All_trees", {{"Tap_Counts", taps}, {"Drag_Tried", triedDragging}});
}

void CustomAnalytics::DragEvent() {
    report("event_Drag", {level()});
}

}  // namespace zephrun

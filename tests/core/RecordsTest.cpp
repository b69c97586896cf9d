/*
 * Feeds JSON replies into the player and opponent records and checks what they keep, compute,
 * report and save. Most tests work on the records alone, and the two about raids and gifts first
 * reach a village. The records are shared instances with static fields, so within a test each step
 * builds on what the earlier ones left, and the order of the calls matters.
 */
#include "core/records/OppProfileData.h"
#include "core/records/PlayerProfile.h"
#include "core/tutorial/FtueManager.h"
#include "core/util/Util.h"
#include "platform/storage/Preferences.h"
#include "support/game/GameTest.h"
#include "support/game/Village.h"
#include "village/objects/BuildingType.h"

using namespace support;

namespace {

class Records : public GameTest {
protected:
    static Json json(std::string_view text) { return Json::parse(text).value(); }
    void read(std::string_view reply) { player.setData(json(reply), false, false, false); }

    static void attack(int64_t attacker, bool isRaid, const char* coins = "0") {
        PlayerProfile::addRevengeLog({attacker, "", "", coins, isRaid, 0, AVTAR_ID::AVTAR_0, true});
    }
    // Lists the ids in stored order, which the tests expect to be newest first.
    static std::vector<int64_t> attackers() {
        std::vector<int64_t> ids;
        for (const auto& entry : PlayerProfile::revengeLogs) ids.push_back(entry->UserId());
        return ids;
    }

    PlayerProfile& player = PlayerProfile::getInstace();
    OppProfileData& opponent = OppProfileData::getInstace();
};

TEST_F(Records, APlacementKeepsItsFormAndItsMirroringWhenNoneIsGiven) {
    const char* text = R"({"type":2,"col":7,"row":12,"width":2,"height":3,"adjustedByHardWorker":false,)"
                       R"("helperIndex":4,"isDamaged":true,"flipId":-1})";
    // The flag starts as true to show that reading a placement clears it, although the text does
    // not mention it.
    Postion postion{.isDamagedByMe = true};
    postion.setJson(json(text));
    EXPECT_EQ(postion.getJson().dump(), text);
    EXPECT_FALSE(postion.isDamagedByMe);

    // An empty object must not keep values from the placement read before it. The fields return to
    // their defaults, with flipId at -1.
    postion.setJson(Json::object());
    EXPECT_EQ(postion.getJson(), Postion{.flipId = -1}.getJson());
}

TEST_F(Records, TheConfigurationHoldsUntilAReplyCarriesOne) {
    read(R"({"profile":{"userId":42}})");
    EXPECT_EQ(PlayerProfile::maxEnergy, 10);
    EXPECT_EQ(PlayerProfile::storedUserId(), 42);

    // A config replaces the constants as a group: MAX_ENERGY is taken over, and the gift limit,
    // which is not given, reads as 0.
    read(R"({"config":{"ProfileConstants":{"MAX_ENERGY":12}}})");
    EXPECT_EQ(PlayerProfile::maxEnergy, 12);
    EXPECT_EQ(PlayerProfile::maxGift, 0);
}

TEST_F(Records, PricesGoByKindAndCountAndScaleTheVideoReward) {
    read(R"({"factoriesPrize":{"3":{"1":100000,"2":200000,"5":700000}},"factoriesRepairPrize":{"3":55}})");
    // The count is the number already standing, so 1 asks for the price of the second building,
    // 200,000. A count past the end of the table gets its last price, 700,000.
    EXPECT_EQ(PlayerProfile::getCurrentPrizeForBuilding(BuildingType::B3, 1), 200'000);
    EXPECT_EQ(PlayerProfile::getCurrentPrizeForBuilding(BuildingType::B3, 9), 700'000);
    EXPECT_EQ(PlayerProfile::getFactoryRepairPrice(BuildingType::B3), 55);
    EXPECT_FALSE(PlayerProfile::isMaxReached(BuildingType::B1, 4));
    EXPECT_TRUE(PlayerProfile::isMaxReached(BuildingType::B1, 5));
    EXPECT_EQ(PlayerProfile::CoinsForVideo, 2000);
    EXPECT_EQ(PlayerProfile::getFactoryRepairPrice(BuildingType::B_Tressure), 0);
}

TEST_F(Records, AReplyNeverMovesAStoredTimeBack) {
    read(R"({"profile":{"Energies":3,"LastSavedTime":500,"LastDailyBonus":500}})");
    read(R"({"profile":{"Energies":3,"LastSavedTime":400,"LastDailyBonus":400}})");
    EXPECT_EQ(Util::storedTime("LastSavedTime"), 500);
    EXPECT_EQ(Util::storedTime("LastDailyBonus"), 500);

    // Both times are newer than the stored ones, but with 10 of 10 energies only the daily bonus
    // moves on.
    read(R"({"profile":{"Energies":10,"LastSavedTime":600,"LastDailyBonus":600}})");
    EXPECT_EQ(Util::storedTime("LastSavedTime"), 500) << "a full tank has no refill to count";
    EXPECT_EQ(Util::storedTime("LastDailyBonus"), 600);
}

TEST_F(Records, ARestoredProfileIsPastTheTutorial) {
    // This reply has its fields at the top level, without a "profile" around them. The opponent's
    // id comes as the string "8" and must still be read as a number.
    player.setData(json(R"({"userId":7,"Coins":5,"opponenetProfile":{"userId":"8"}})"), true, true, false);
    EXPECT_TRUE(FtueManager::isFtueComplete());
    EXPECT_EQ(player.Coins(), 5);
    EXPECT_EQ(opponent.UserId(), 8);
}

TEST_F(Records, TheAttackLogKeepsTenAttackersNewestFirstAndRaidsOverAttacks) {
    // Three entries count as seen before the reply brings three, so none is new.
    Preferences::setInt("visitedRevengeLogs", 3);
    read(R"({"profile":{"RevengeLogs":[{"userId":1,"isRaid":true,"CoinsLost":1250},{"userId":2},{"userId":3}]}})");
    EXPECT_EQ(attackers(), (std::vector<int64_t>{3, 2, 1}));
    EXPECT_EQ(PlayerProfile::getRevengeLogsCount(), 0);

    // Attacker 1 is already listed with a raid, so this plain attack keeps the raid's 1,250 coins.
    // The log does not grow, yet all three entries count as new again.
    attack(1, false);
    EXPECT_EQ(PlayerProfile::revengeLogs[2]->Coins(), "1,250");
    EXPECT_EQ(PlayerProfile::getRevengeLogsCount(), 3);

    // The reference is held across both calls to show that the new raid renews the same entry,
    // clearing its revenge mark, instead of adding another.
    RevengeLog& second = *PlayerProfile::revengeLogs[1];
    PlayerProfile::removeRevengeLog(second);
    attack(2, true, "99");
    EXPECT_TRUE(second.IsRaid() && !second.IsRevengeTaken() && second.Coins() == "99");

    // Eight more attackers would make eleven, so the oldest, 1, drops out. Attacker 2 stays behind
    // 3: its renewed raid did not move it to the front.
    for (int id = 4; id <= 11; ++id) attack(id, false);
    EXPECT_EQ(attackers(), (std::vector<int64_t>{11, 10, 9, 8, 7, 6, 5, 4, 3, 2}));
}

TEST_F(Records, AChosenBetRunsFromTheNextOpponentAndSurvivesARestart) {
    player.setEnergyMultiplier(2);
    player.setBET_STATE(Bet_State::State_Intermediate);
    // The stored value is one less than the factor, so 2 means three times. Until the next
    // opponent, true still gives 1 while false already gives the chosen 3.
    EXPECT_EQ(PlayerProfile::getActualMultipler(true), 1);
    EXPECT_EQ(PlayerProfile::getActualMultipler(false), 3);

    // Only the first opponent after the choice is recorded. The call for 4712 must leave 4711 in
    // place.
    for (const int id : {4711, 4712}) {
        opponent.setUserId(id);
        player.setBetOn();
    }
    EXPECT_EQ(PlayerProfile::getActualMultipler(true), 3);
    // A second record built from the saved preferences stands in for a restart.
    const PlayerProfile restarted;
    EXPECT_EQ(restarted.BET_STATE(), Bet_State::State_On);
    EXPECT_EQ(restarted.BetOnUserID(), "4711");
    EXPECT_EQ(restarted.EnergyMultiplier(), 2);

    // 3 lies past the last choice and wraps round to 0.
    player.setEnergyMultiplier(3);
    EXPECT_EQ(player.EnergyMultiplier(), 0);
}

TEST_F(Records, AnOpponentShowsFourFifthsOfTheCoinsAndReportsOnlyWhatThePlayerDestroyed) {
    opponent.setJsonFromNewOpp(json(R"({"userId":9,"Coins":1000,"positions":[{"type":1},{"type":0},{"type":22},
                                        {"type":2,"isDamaged":true},{"type":3}]})"));
    // The share is a float: 0.8f is about 0.800000011920929, and a thousand times that gives these
    // digits.
    EXPECT_DOUBLE_EQ(opponent.Coins(), 800.000011920929);
    EXPECT_EQ(opponent.SelectedAvtartId(), AVTAR_ID::AVTAR_NONE);
    // Marks types 1, 0 and 22 as destroyed by the player. Only type 1 is reported, because 0 and
    // 22 do not count as buildings here, and type 2 was damaged before. That leaves type 3 as the
    // one still to destroy.
    for (int i = 0; i < 3; ++i) opponent.Postions()[i]->isDamaged = opponent.Postions()[i]->isDamagedByMe = true;
    const Json report = opponent.getJson();
    EXPECT_EQ(report["positions"], Json::array({opponent.Postions()[0]->getJson()}));
    EXPECT_EQ(report["BuildingsAvailableToDestory"].asInt(), 1);

    opponent.setJsonFromNewOpp(json(R"({"userId":"nobody","Coins":1})"));
    EXPECT_TRUE(opponent.UserId() == 9 && opponent.canRaidThisUser()) << "an unreadable opponent changes nothing";

    // Four fifths of 20 million would be 16 million, so the 10 million below shows the upper limit
    // at work. A negative id marks an opponent that cannot be raided.
    opponent.setJsonFromNewOpp(json(R"({"userId":-1,"XP":1,"Coins":2e7})"));
    EXPECT_FALSE(opponent.canRaidThisUser());
    EXPECT_EQ(opponent.getJsonFull().dump(),
              R"({"profile":{"positions":[],"BuildingsAvailableToDestory":0,"defenceData":{"defenceElements":[]},)"
              R"("name":"","XP":1,"Coins":10000000,"avtar":-1,"userId":-1}})");
}

TEST_F(Records, AReportedRaidDamagesTheVillageAndTakesOnlyCoinsThatAreThere) {
    reachVillage(game, {.coins = 4000, .buildings = 3});
    const std::string ruin = Json::array({player.Postions()[0]->getJson().set("isDamaged", true)}).dump();

    // The text cannot be parsed, and the call must throw before it takes the 1000 coins. The check
    // for 4000 further down proves that.
    EXPECT_ANY_THROW(player.setNotificationData("[{", 1000));
    const int movedTo = ++player.Postions()[0]->row;
    // The report was written before the building moved. It must bring the damage but not the old
    // row, and 5000 coins are more than the player has, so none are taken.
    player.setNotificationData(ruin, 5000);
    EXPECT_EQ(player.Postions()[0]->row, movedTo);
    EXPECT_EQ(player.getCountOfBuildingAvailableToDestroy(), 2);
    player.setNotificationData("", -5000);
    EXPECT_EQ(player.Coins(), 4000);
    player.setNotificationData("", 1500);
    EXPECT_EQ(player.Coins(), 2500);
    player.SinkCoins(4000, "PlantBuilding");
    EXPECT_EQ(player.Coins(), 0) << "a building that was chosen before the raid leaves no debt";
}

TEST_F(Records, CollectedGiftsAreCreditedOnceAndSaved) {
    ApiPlayer server = reachVillage(game, {.coins = 0, .energies = 20});
    // Gift 1 is listed twice, as a repeated reply might do, and must be credited once.
    PlayerProfile::setGiftsReceieved(json(R"([{"giftAutoId":1,"giftId":0},{"giftAutoId":1,"giftId":0},
        {"giftAutoId":2,"giftId":1},{"giftAutoId":3,"giftId":2},{"giftAutoId":4,"giftId":0}])"),
                                     true);
    EXPECT_EQ(PlayerProfile::getGiftsRecievedCount(), 3);

    // Consuming the same ids again must add nothing, and 99 matches no gift. Only gift 4 is left
    // afterwards.
    for (int i = 0; i < 2; ++i) PlayerProfile::consumeGifts(Json::array({1, 2, 3, 99}));
    game.wait(0.5s);
    const Json saved = server.start();
    EXPECT_EQ(saved["Coins"].asInt(), PlayerProfile::coinsGiftCount);
    EXPECT_EQ(saved["Energies"].asInt(), 20 + PlayerProfile::energyGiftCount + PlayerProfile::InviteReward);
    EXPECT_EQ(PlayerProfile::giftsRecieved.size(), 1u);
}

}  // namespace

/*
 * Checks what the game reports about play, both to the analytics service and to files on the
 * device. The game runs behind a proxy that records its requests, so the tests raise events and
 * compare the recorded bodies with the last lines of the local files. The final test instead runs
 * server and game as separate processes, to see the game end after its server was killed.
 */
#include <gmock/gmock.h>
#include <filesystem>
#include "core/engine/ATTACK_MODE.h"
#include "platform/data/Files.h"
#include "platform/scene/App.h"
#include "platform/storage/Preferences.h"
#include "sdk/local/LocalAnalytics.h"
#include "services/analytics/AnalyticsData.h"
#include "services/analytics/CustomAnalytics.h"
#include "support/game/DriverProcess.h"
#include "support/game/ProxiedGameTest.h"
#include "support/game/Village.h"
#include "village/objects/BuildingType.h"

namespace support {
namespace {

using testing::ElementsAre;

class Analytics : public ProxiedGameTest {
protected:
    static CustomAnalytics& client() { return CustomAnalytics::Instance(); }

    /// The last part of each path that the service was asked for.
    std::vector<std::string> calls() {
        std::vector<std::string> names;
        for (const auto& request : proxy.requests("analyticsnew"))
            names.push_back(std::filesystem::path(request.path).stem());
        // Events are left out so that the list shows only the calls that manage the session.
        std::erase(names, "FireEvent");
        return names;
    }
    Json lastLineOf(const std::string& file) {
        // The search starts before the final newline: in "a\nb\n" it finds the first one and
        // returns "b". With a single line nothing is found, and npos + 1 wraps to 0, the start of
        // the text. The file must hold at least two characters.
        const std::string lines = readFile(folder / file).value();
        return Json::parse(lines.substr(lines.rfind('\n', lines.size() - 2) + 1)).value();
    }
};

TEST_F(Analytics, ASessionOpensPausesAndCloses) {
    reachVillage(game);
    game.away(60s);
    game.wait(1s);
    game.quit();
    // The order counts. The minute away accounts for the first CloseSession and the
    // UpdateGeneralParamaters after it, and quitting for the last CloseSession.
    EXPECT_THAT(calls(), ElementsAre("CreateProfileAnalytics", "UpdateOrGetAnalytics", "CloseSession",
                                     "UpdateGeneralParamaters", "CloseSession"));
    // The proxy is asked with a part of the path, so a shortened name is enough.
    EXPECT_EQ(proxy.requests("UpdateGeneral")[0].body, "{}");
    const Json update = proxy.requests("UpdateOrGet")[0].json();
    EXPECT_EQ(update["userId"].asInt(), Preferences::getInt("telvarUserID", -1));
    EXPECT_EQ(update["resolution"].asString(), "1280x720");
    EXPECT_FALSE(update.has("advtId"));
}

TEST_F(Analytics, WithoutASessionEventsStayOnTheDeviceAndTheGameEndsAtOnce) {
    // Must be set before the village is reached, because the session is opened on the way there.
    // An answer that is no JSON leaves the game without a session.
    proxy.fail("CreateProfileAnalytics", Fault::garble("<html>"));
    reachVillage(game);
    client().TakeRevenge();
    App::requestQuit();
    // No frame runs in between, so quitting must not wait for a closing request.
    EXPECT_TRUE(App::hasQuit());
    // The one request is the failed attempt to open a session; neither the event nor the quitting
    // adds another.
    EXPECT_EQ(proxy.requests("analyticsnew").size(), 1u);
    EXPECT_EQ(lastLineOf("analytics-engine.jsonl")["event"].asString(), "Take Revenge");
}

TEST_F(Analytics, EventsCarryTheirNamesAndParameters) {
    // These numbers come back in the expected texts as Xp 3 and TotalMatches 4.
    reachVillage(game, {.level = 3, .matches = 4, .buildings = 2});
    CustomAnalytics& a = client();
    AnalyticsData::PhysicalDay = 1;
    // The cases run in order and build on each other. The second FTUE event comes 2.6 seconds
    // after the first, counting the 0.1 that the loop waits, and reports 2, so the time is cut to
    // whole seconds. TotalMatches is still 4 after attackStarted, so raising an event does not
    // count a match. The texts are compared literally, which also fixes the order of the members.
    const std::tuple<std::function<void()>, const char*, const char*> cases[] = {
        {[&] { a.TakeRevenge(); }, "Take Revenge", R"({"Xp":3})"},
        {[&] { a.FriendInviteSent(); }, "FriendInviteSent", R"({"Xp":3})"},
        {[&] { a.logFtueEvent(2, "a"); }, "FTUE", R"({"Ftue_Step":2,"Ftue_Messege":"a","Ftue_time":0})"},
        {[&] { game.wait(2.5s), a.logFtueEvent(3, "b"); }, "FTUE",
         R"({"Ftue_Step":3,"Ftue_Messege":"b","Ftue_time":2})"},
        {[&] { a.SourceEnergy(2, "SpinWheel"); }, "Source_Energy", R"({"Xp":3,"Energy":2,"Source_":"SpinWheel"})"},
        {[&] { a.SourceCoins(5, "Raid"); }, "Source_Coins", R"({"Xp":3,"Coins":5,"Source_":"Raid"})"},
        {[&] { a.SinkCoins(5, "PlantBuilding"); }, "Sink_Coins", R"({"Xp":3,"Coins":5,"Sink_":"PlantBuilding"})"},
        {[&] { a.sendGift("Coins"); }, "SendGift", R"({"Xp":3,"Gift":"Coins"})"},
        {[&] { a.reciveGift("Energy"); }, "RecieveGift", R"({"Xp":3,"Gift":"Energy"})"},
        {[&] { a.attackStarted(ATTACK_MODE::MODE_RAID, 3, 90); }, "AttackStarted",
         R"({"Xp":3,"mode":"MODE_RAID","Bet":"3X","Opp_Coins":90,"TotalMatches":4})"},
        {[&] { a.ExtraGifxBoxUsed(); }, "ExtraGifxBoxUsed", R"({"Xp":3,"TotalMatches":4})"},
        {[&] { a.CoinsPurchased(1.5, 500); }, "Purchased_Coins",
         R"({"Xp":3,"Dollar_Value":1.5,"Amount":500,"TotalMatches":4,"Total_Purchases":0,"PhyscialDay":1})"},
        {[&] { a.DefencePlaced("TESLA"); }, "Defence Placed", R"({"Xp":3,"defenceID":"TESLA"})"},
        {[&] { a.BuildingPlaced(7, BuildingType::B2); }, "Building Placed",
         R"({"Xp":3,"Coins":7,"BuildingId":2,"TotalBuildings":52})"},
        {[&] { a.BuildingRepaired(7, BuildingType::B2, 3); }, "Building Repaired",
         R"({"Xp":3,"Coins":7,"BuildingId":2,"TotalBuildings":3})"},
        {[&] { a.XpLevelUP(); }, "Xp Level Up",
         R"({"Xp":3,"TotalMatches":4,"Total_Purchases":0,"Total_raids":0,"Total_Attacks":4,"Coins_from_attack":0,)"
         R"("Coins_from_Raid":0,"Coins_from_ExtraBet":0,"PhyscialDay":1})"},
        {[&] { a.attackOver(ATTACK_MODE::MODE_ATTACK, true, 9); }, "AttackOver",
         R"({"Xp":3,"mode":"MODE_ATTACK","objectiveComplete":true,"CoinsEarned":9,"BuildingPicked":0,"DecorPicked":0,)"
         R"("TotalMatches":4,"IsPurchaseUser_Key":false})"},
        {[&] { a.continusosTapEvernt(8, true); }, "Continuously_Tap", R"({"Tap_Counts":8,"Drag_Tried":true})"},
    };
    for (const auto& [raise, name, parameters] : cases) {
        raise();
        // Gives the request time to reach the proxy; otherwise back() would return the event
        // before.
        game.wait(0.1s);
        Json sent = proxy.requests("FireEvent").back().json();
        EXPECT_EQ(sent["eventName"].asString(), name);
        // The service gets the parameters beside these common members, so they are removed before
        // comparing. The local file keeps the parameters in an object of their own.
        for (const char* key : {"eventName", "snapShotParams", "appId", "secretKey", "userId"}) sent.erase(key);
        EXPECT_EQ(sent.dump(), parameters);
        EXPECT_EQ(lastLineOf("analytics-engine.jsonl")["parameters"].dump(), parameters);
    }
    // The other file stores values as text: 8 becomes "8" and true becomes "True". Only the last
    // case is checked there.
    EXPECT_EQ(lastLineOf("analytics-sdk.jsonl")["parameters"].dump(), R"({"Tap_Counts":"8","Drag_Tried":"True"})");
}

TEST_F(Analytics, TheEventFilesStayBounded) {
    const Json large = Json::object({{"text", std::string(10'000, 'x')}});
    // About a million characters in all, enough to need the second file: file_size() throws if it
    // does not exist.
    for (int i = 0; i < 100; ++i) sdk::EngineAnalytics::get().customEvent("Large", large);
    for (const char* file : {"analytics-engine.jsonl", "analytics-engine.jsonl.old"}) {
        // The allowance covers one more event, 10,000 characters of text and what surrounds them.
        EXPECT_LT(std::filesystem::file_size(folder / file), sdk::MaxEventFileBytes + 11'000);
    }
}

TEST(Quitting, EndsTheGameWithTheServerDown) {
    // Declared before the processes, so the folders outlive them.
    const TempFolder serverFolder, device;
    ServerProcess server(serverFolder.path());
    DriverProcess game(device.path(), server.settingsFile(), {"--fixture", "{}"});
    game.run("wait 1");
    server.kill();
    EXPECT_EQ(game.quit(), 0);
}

}  // namespace
}  // namespace support

/*
 * Runs each journey once undisturbed and notes its requests, then once more for each request and
 * each kind of fault, with that one request spoilt. A spoilt run has to end with the same holdings
 * as the undisturbed one, apart from what luck has brought. Each trial also restarts from its data
 * folder and has to find what the game had at the end. The reports of the first runs are both the
 * list of what to spoil and the measure for the second.
 */
#include <fmt/core.h>

#include <filesystem>
#include <map>

#include "attack/result/ResultScreenHandler.h"
#include "backend/errors/ConnectionErrorPopup.h"
#include "core/engine/GameEngine.h"
#include "core/mainscreen/UIHandler.h"
#include "core/tutorial/FtueManager.h"
#include "platform/data/Files.h"
#include "rounds/Holdings.h"
#include "rounds/Journeys.h"
#include "rounds/ProxiedGame.h"
#include "rounds/Rounds.h"
#include "support/TempFolder.h"
#include "support/game/Autopilot.h"

namespace rounds {

namespace {

using Fault = FaultProxy::Fault;

// The names travel on the command line from the round to its trials, which look them up here; an
// unknown one throws.
const std::map<std::string, Fault> Faults = {
    {"refused", Fault::refuse()},
    {"garbled", Fault::garble(R"({"Result":"OK","profile":{"Coi)")},
    {"lost", Fault::loseReply()},
};

/// Nothing that the player owns hangs on these.
bool isSideTraffic(const FaultProxy::Request& request) {
    return std::ranges::any_of(std::array{"analytics", "push/poll", "/picture", "/leaderboard/"},
                               [&request](const char* words) { return request.path.find(words) != std::string::npos; });
}

/// Each request so far, as its path and its place among those of that path.
Json listRequests(const FaultProxy& proxy) {
    // Requests to A, B and A again are listed as A 0, B 0 and A 1. The same path and number later
    // tell the proxy which request to spoil.
    std::map<std::string, int> counts;
    Json list = Json::array();
    for (const auto& request : proxy.requests()) {
        if (isSideTraffic(request)) continue;
        // A refusal to connect an account is final: the player stays a guest.
        const bool connects = request.json().has("accessToken") && !request.json().has("InviteRewardGiven");
        list.push(
            Json::object({{"path", request.path}, {"occurrence", counts[request.path]++}, {"connects", connects}}));
    }
    return list;
}

/// Adds up what the gift boxes of an attack pay.
class GiftTally {
public:
    void afterFrame() {
        const GameEngine* engine = GameEngine::Existing();
        const State state = engine ? engine->EngineState() : State::State_None;
        // An open page is left out, as coins can change there through a purchase, which is no
        // gift.
        const bool pays = (state == State::State_Play || state == State::State_Result) &&
                          FtueManager::isFtueComplete() && UIHandler::Instance().currentPage == PAGE::None;
        const Json now = pays ? holdingsNow() : Json();
        // Takes the loss from one frame to the next off the sum, so a gain is added: from 100 to
        // 150 coins the loss is -50, and 20 paid so far become 70. Both frames have to count, so a
        // change across a gap is left out.
        if (pays && last_.isObject()) paid = minus(paid, minus(last_, now));
        last_ = now;
    }

    Json paid;

private:
    // Null after a frame that does not count, which starts the comparison afresh.
    Json last_;
};

/// Every attack on a rich village is a raid.
void tuneServer(const TempFolder& folder) {
    // Has to be written before the game starts on this folder, or the first attack could still be
    // left to chance.
    std::filesystem::create_directories(folder / "server");
    writeFile(folder / "server/server.json", R"({"raidChance": 1})");
}

Json play(const Journey& journey, const Options& options, const std::function<void(FaultProxy&)>& spoil) {
    ProxiedGame stage(options);
    Driver& game = stage.game;
    journey.prepare(game);
    // Forgetting comes after the set-up and before the fault is placed. Both kinds of run then
    // number their requests from the same point, so that an occurrence means the same request in
    // each.
    stage.proxy.forgetRequests();
    spoil(stage.proxy);

    int retries = 0;
    GiftTally gifts;
    game.afterFrame = [&] {
        gifts.afterFrame();
        if (!ConnectionErrorPopup::Instance().isShown()) return;
        game.tapWhenReady("Retry");
        ++retries;
    };
    journey.play(game);
    // Journeys with an empty play do their work here, on the way to the village.
    Autopilot::returnToVillage(game);
    // The time that a retry takes changes the luck of an attack, so its winnings are left out of the comparison.
    const Json earned = Json::object({{"coins", ResultScreenHandler::actualCoinsEarned}});
    // The full holdings are for the restart, which must match exactly; those without luck are for
    // comparing two runs.
    return Json::object({{"game", holdingsNow()},
                         {"withoutLuck", minus(minus(holdingsNow(), gifts.paid), earned)},
                         {"retries", retries},
                         {"requests", listRequests(stage.proxy)}});
}

}  // namespace

void requestTrial(uint64_t seed, const std::string& name, const std::string& path, int occurrence,
                  const std::string& fault) {
    const auto journey = std::ranges::find(journeys(), name, &Journey::name);
    if (journey == journeys().end()) throw std::runtime_error("there is no journey " + name);
    const TempFolder folder;
    tuneServer(folder);
    Json outcome = play(*journey, {.dataFolder = folder.path(), .seed = seed}, [&](FaultProxy& proxy) {
        // Spoils that one occurrence once, so the retry gets through.
        if (!path.empty()) proxy.fail(path, Faults.at(fault), 1, occurrence);
    });
    // Only the undisturbed runs are asked for their requests; here the list would hold the retries
    // as well.
    if (!path.empty()) outcome.erase("requests");
    report(outcome);
    // The game and its proxy have ended with play, so this start sees what was really kept.
    const Json restarted = holdingsAfterRestart(folder.path());
    if (!(restarted == outcome["game"])) throw std::runtime_error("after a restart: " + restarted.dump());
}

void requestRound(Trials& trials, uint64_t seed, int size) {
    std::vector<Trial> calm;
    for (const Journey& journey : journeys())
        calm.push_back({"request-trial", "--seed", std::to_string(seed), journey.name});
    const auto undisturbed = trials.run(calm);

    // Each case points at the report of its undisturbed run, so those reports must stay where they
    // are until the last comparison.
    std::vector<std::pair<Trial, const Json*>> cases;
    for (size_t i = 0; i < calm.size(); ++i) {
        for (const Json& request : undisturbed[i]["requests"].items()) {
            for (const auto& [fault, _] : Faults) {
                // A journey with four requests gives twelve cases, or eleven if one of them
                // connects an account.
                if (fault == "refused" && request["connects"].asBool()) continue;
                Trial& trial = cases.emplace_back(calm[i], &undisturbed[i]).first;
                // The order is that of the positional arguments of request-trial, after the
                // journey's name.
                trial.insert(trial.end(), {request["path"].asString(), request["occurrence"].asString(), fault});
            }
        }
    }
    if (size > 0 && size < std::ssize(cases)) {
        // Shuffled before it is cut, so that a small size draws from all journeys and not just the
        // first. The seed makes the choice repeatable.
        Dice(seed).shuffle(cases);
        cases.resize(size);
    }

    std::vector<Trial> spoilt;
    // Keeps the order of the cases, as the check below finds its case by the trial's index.
    for (const auto& [trial, _] : cases) spoilt.push_back(trial);
    const auto reports = trials.run(spoilt, [&cases](size_t i, const Json& outcome) {
        const Json& expected = (*cases[i].second)["withoutLuck"];
        // An empty text means that the two agree; otherwise it tells what the undisturbed run had.
        return outcome["withoutLuck"] == expected ? "" : "undisturbed, without luck: " + expected.dump();
    });
    fmt::print("requests: {} journeys, {} requests spoilt, {} taps on Retry\n", calm.size(), spoilt.size(),
               total(reports, "retries"));
}

}  // namespace rounds

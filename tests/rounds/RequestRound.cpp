#include <fmt/core.h>

#include <filesystem>
#include <map>

#include "backend/errors/ConnectionErrorPopup.h"
#include "backend/requests/HttpRequestHandler.h"
#include "core/records/PlayerProfile.h"
#include "platform/data/Files.h"
#include "platform/data/Random.h"
#include "rounds/Journeys.h"
#include "rounds/ProxiedGame.h"
#include "rounds/Rounds.h"
#include "support/TempFolder.h"
#include "support/game/Autopilot.h"
#include "support/game/DriverProcess.h"

namespace rounds {

namespace {

using Fault = FaultProxy::Fault;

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

Json holdingsIn(const Json& look) {
    Json holdings;
    for (const char* key : {"userId", "tutorialStep", "level", "coins", "energies", "stars", "defences", "matches"}) {
        holdings.set(key, look[key]);
    }
    return holdings;
}

Json holdingsAfterRestart(const std::string& folder) {
    // This process holds the folder's lock to its end.
    const TempFolder copy;
    std::filesystem::copy(folder, copy.path(), std::filesystem::copy_options::recursive);
    DriverProcess game(copy.path());
    game.run("wait 6");
    const Json look = game.look();
    if (!game.canTap("Build") || game.quit() != 0) throw std::runtime_error("the restart failed: " + look.dump());
    return holdingsIn(look);
}

/// Every attack on a rich village is a raid.
void tuneServer(const TempFolder& folder) {
    std::filesystem::create_directories(folder / "server");
    writeFile(folder / "server/server.json", R"({"raidChance": 1})");
}

Json play(const Journey& journey, const Options& options, const std::function<void(FaultProxy&)>& spoil) {
    ProxiedGame stage(options);
    Driver& game = stage.game;
    journey.prepare(game);
    stage.proxy.forgetRequests();
    spoil(stage.proxy);

    int retries = 0;
    uint64_t framesSinceReply = 0;
    game.afterFrame = [&] {
        if (ConnectionErrorPopup::Instance().isShown()) {
            game.tapWhenReady("Retry");
            ++retries;
        }
        // Luck is counted from the last reply, so that the time which a retry takes does not change it.
        if (HttpRequestHandler::Instance().CurrentState() != HTTP_STATE::NONE) framesSinceReply = 0;
        Random::seed(*options.seed + framesSinceReply++);
    };
    journey.play(game);
    Autopilot::returnToVillage(game);
    return Json::object(
        {{"game", holdingsIn(game.look())}, {"requests", listRequests(stage.proxy)}, {"retries", retries}});
}

bool agree(const Json& one, const Json& other) {
    return one["game"] == other["game"] && one["restarted"] == other["restarted"];
}

}  // namespace

void requestTrial(uint64_t seed, const std::string& name, const std::string& path, int occurrence,
                  const std::string& fault) {
    const auto journey = std::ranges::find(journeys(), name, &Journey::name);
    if (journey == journeys().end()) throw std::runtime_error("there is no journey " + name);
    const TempFolder folder;
    tuneServer(folder);
    Json outcome = play(*journey, {.dataFolder = folder.path(), .seed = seed}, [&](FaultProxy& proxy) {
        if (!path.empty()) proxy.fail(path, Faults.at(fault), 1, occurrence);
    });
    outcome.set("restarted", holdingsAfterRestart(folder.path()));
    if (!path.empty()) outcome.erase("requests");
    report(outcome);
    if (!journey->leavesGiftsUnsaved && !(outcome["game"] == outcome["restarted"])) {
        throw std::runtime_error("the game and the server disagree");
    }
}

void requestRound(Trials& trials, uint64_t seed, int size) {
    std::vector<Trial> calm;
    for (const Journey& journey : journeys())
        calm.push_back({"request-trial", "--seed", std::to_string(seed), journey.name});
    const auto undisturbed = trials.run(calm);

    std::vector<std::pair<Trial, const Json*>> cases;
    for (size_t i = 0; i < calm.size(); ++i) {
        for (const Json& request : undisturbed[i]["requests"].items()) {
            for (const auto& [fault, _] : Faults) {
                if (fault == "refused" && request["connects"].asBool()) continue;
                Trial& trial = cases.emplace_back(calm[i], &undisturbed[i]).first;
                trial.insert(trial.end(), {request["path"].asString(), request["occurrence"].asString(), fault});
            }
        }
    }
    if (size > 0 && size < std::ssize(cases)) {
        Dice(seed).shuffle(cases);
        cases.resize(size);
    }

    std::vector<Trial> spoilt;
    for (const auto& [trial, _] : cases) spoilt.push_back(trial);
    const auto reports = trials.run(spoilt, [&cases](size_t i, const Json& outcome) {
        return agree(outcome, *cases[i].second) ? "" : "undisturbed, it ends: " + cases[i].second->dump();
    });
    fmt::print("requests: {} journeys, {} requests spoilt, {} taps on Retry\n", calm.size(), spoilt.size(),
               total(reports, "retries"));
}

}  // namespace rounds

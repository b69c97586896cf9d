#include <fmt/core.h>

#include <thread>

#include "platform/data/Files.h"
#include "rounds/Rounds.h"
#include "server/Dice.h"
#include "support/TempFolder.h"
#include "support/game/DriverProcess.h"

namespace rounds {

namespace {

using namespace support;
using platform::Json;
using zephrun::server::Dice;

constexpr int KillsPerTrial = 10;

/// One player, from their first launch on. The seed chooses the request at which a blow falls, and the delay after it.
class Killer {
public:
    /// Every other player has a server in a process of its own, which can be killed alone.
    explicit Killer(uint64_t seed) : dice_(seed) {
        if (seed % 2 == 0) server_.emplace(folder_ / "server");
    }

    void killOnce(bool isFirst) {
        if (!game_) startGame();
        if (isFresh_ && (isFirst || dice_.chance(0.15))) {
            // While it opens its files, or makes them.
            pause(150'000);
        } else {
            for (int requests = dice_.between(1, 12); requests > 0; --requests) followUntil("sent");
            pause(dice_.chance(0.7) ? 2'000 : 50'000);
        }
        isFresh_ = false;
        const bool hitsServer = server_ && dice_.chance(0.7);
        if (!hitsServer || dice_.chance(0.5)) killGame();
        if (hitsServer) restartServer();
    }

    /// A last start must find everything, and lead to a working village.
    Json finish() {
        if (game_) {
            followUntil("inVillage");
            killGame();
        }
        startGame();
        followUntil("inVillage");
        return Json::object({{"starts", starts_}, {"acknowledged", acknowledgements_}, {"caughtOpen", caughtOpen_}});
    }

private:
    void pause(int mostMicroseconds) {
        std::this_thread::sleep_for(std::chrono::microseconds(dice_.between(0, mostMicroseconds)));
    }

    void startGame() {
        Trial arguments{"victim", "--seed", std::to_string(dice_.between(1, 1'000'000)), folder_ / "game"};
        if (server_) {
            // A copy, as the server's own is gone for a moment whenever it restarts.
            arguments.push_back(folder_ / "client.json");
            platform::writeFile(arguments.back(), platform::readFile(server_->settingsFile()).value());
        }
        game_.emplace(Program, arguments);
        isFresh_ = true;
    }

    void killGame() {
        game_->kill();
        while (const auto line = game_->readLine()) follow(*line);
        if (game_->finish() != -1) throw std::runtime_error("the game had failed before it was killed");
        game_.reset();
    }

    void restartServer() {
        const auto settings = platform::readFile(server_->settingsFile());
        server_.emplace(folder_ / "server");
        // Somebody else has taken its port meanwhile.
        if (game_ && settings != platform::readFile(server_->settingsFile())) killGame();
    }

    void followUntil(const char* event) {
        while (const auto line = game_->readLine()) {
            if (follow(*line).has(event)) return;
        }
        throw std::runtime_error("the game has ended by itself");
    }

    Json follow(const std::string& line) {
        fmt::print("game: {}\n", line);
        const Json news = readReport(line).value_or(Json());
        if (news.has("sent")) open_ = news["sent"];
        if (news.has("acknowledged")) {
            settled_ = open_ = news["acknowledged"];
            ++acknowledgements_;
        }
        if (news.has("found")) checkStart(news["found"]);
        return news;
    }

    /// A request that was under way may or may not have been carried out.
    void checkStart(const Json& found) {
        if (!settled_.isNull() && !(found == settled_) && !(found == open_)) {
            throw std::runtime_error("the start found " + found.dump() + " in place of " + settled_.dump());
        }
        ++starts_;
        caughtOpen_ += !(settled_ == open_);
        settled_ = open_ = found;
    }

    Dice dice_;
    TempFolder folder_;
    std::optional<ServerProcess> server_;
    std::optional<Process> game_;
    bool isFresh_ = false;
    Json settled_, open_;
    int starts_ = 0, acknowledgements_ = 0, caughtOpen_ = 0;
};

}  // namespace

void killTrial(uint64_t seed, int kills) {
    Killer killer(seed);
    for (int i = 0; i < kills; ++i) killer.killOnce(i == 0);
    report(killer.finish().set("kills", kills));
}

void killRound(Trials& trials, uint64_t seed, int kills) {
    std::vector<Trial> players;
    for (int left = kills; left > 0; left -= KillsPerTrial) {
        players.push_back({"kill-trial", "--seed", std::to_string(seed + players.size()), "--size",
                           std::to_string(std::min(left, KillsPerTrial))});
    }
    const auto reports = trials.run(players);
    fmt::print("kills: {} kills, {} starts checked ({} with a change under way), {} requests acknowledged\n",
               total(reports, "kills"), total(reports, "starts"), total(reports, "caughtOpen"),
               total(reports, "acknowledged"));
}

}  // namespace rounds

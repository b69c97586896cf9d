/*
 * Measures a server running inside this process against a database filled with made-up profiles.
 * One benchmark lets many players save at once while idle listeners hold connections open, and
 * compares the rate with what SQLite manages alone on the same disk. The other times the search
 * for an opponent at three database sizes. Both fill the database before the server starts, and
 * talk to it over real sockets.
 */
#include <SQLiteCpp/SQLiteCpp.h>
#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <poll.h>
#include <sys/resource.h>

#include <algorithm>
#include <thread>

#include "server/players/Profile.h"
#include "server/storage/Database.h"
#include "server/storage/Descriptor.h"
#include "server/support/TestSite.h"

namespace server_test {
namespace {

using namespace std::chrono_literals;
using namespace zephrun::server;
using Clock = std::chrono::steady_clock;

constexpr int Profiles = 10'000;
constexpr int Listeners = 1'000;
constexpr int BusyConnections = 64;
/// The disk's pace drifts, so bare commits and requests take turns.
constexpr int Rounds = 5;
constexpr auto RoundLength = 1s;

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

/// Players of every level with half-built villages, written straight into the database.
void populate(const TestSite& site, int count) {
    Database db(site.folder / "data/zephrun.db");
    // One transaction spans all the rows, so filling the database doesn't pay for a durable commit
    // at each profile.
    Database::Transaction all(db);
    Profile profile;
    profile.doNotAttack = false;
    profile.placements = Placements::of(Placements::read(Field(village(13))));
    for (profile.id = 1; profile.id <= count; ++profile.id) {
        // Levels run from 1 to 15: id 14 gives 15, and id 15 wraps round to 1.
        profile.level = 1 + static_cast<int>(profile.id % 15);
        db.run("INSERT INTO profiles (id) VALUES (?)", profile.id);
        profile.save(db);
    }
    all.commit();
}

/// A device whose poll waits on a bare socket, which needs no thread.
Descriptor openListener(Player& device) {
    const std::string host = device.setting("linkHost");
    const sockaddr_in address{.sin_family = AF_INET,
                              .sin_port = htons(std::stoi(host.substr(host.find(':') + 1))),
                              .sin_addr = {htonl(INADDR_LOOPBACK)}};
    const std::string body =
        device.body({{"token", device.call("pushUrl", Paths::PushToken, {})["token"]}, {"wait", 60}}).dump();
    const std::string request =
        fmt::format("POST /push/poll HTTP/1.1\r\nHost: {}\r\nContent-Length: {}\r\n\r\n{}", host, body.size(), body);
    Descriptor listener(socket(AF_INET, SOCK_STREAM, 0));
    if (connect(listener.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        write(listener.get(), request.data(), request.size()) < 0) {
        throw std::runtime_error("cannot open a listener");
    }
    return listener;
}

bool stillWaits(const Descriptor& listener) {
    // With a timeout of 0 this only looks. A reply or a closed connection makes the socket
    // readable, so either one counts as no longer waiting.
    pollfd watched{listener.get(), POLLIN, 0};
    return poll(&watched, 1, 0) == 0;
}

/// Durable commits a second that SQLite manages alone, with one small row a commit.
double bareCommitRate(SQLite::Database& db) {
    SQLite::Statement update(db, "UPDATE counter SET value = value + 1");
    const auto start = Clock::now();
    int commits = 0;
    // The clock is read between commits, so the last one may end after the round. That is why the
    // count is divided by the measured time and not by RoundLength.
    for (; Clock::now() - start < RoundLength; ++commits) {
        update.exec();
        // A statement that has run must be reset before it can run again.
        update.reset();
    }
    return commits / secondsSince(start);
}

/// Saves as after moving a building, until the round ends; adds the seconds that each took.
void keepSaving(Player& player, Clock::time_point end, std::vector<double>& latencies) {
    const std::string url = player.settings["baseUrls"][1].asString() + Paths::UpdateProfile;
    // Written once, since the load shares its processors with the server.
    std::string head = player
                           .body({{"positions", village(13)},
                                  {"defenceData", defences({mine(1, 2), mine(2, 2), mine(3, 0)})},
                                  {"AnalyticsData", std::string(300, 'A')},
                                  {"LastSavedTime", -1},
                                  {"LastDailyBonus", -1}})
                           .dump();
    // Drops the closing brace, so that each request can append its own last field: {"a":1} becomes
    // {"a":1,"Coins":0}, then {"a":1,"Coins":1}. The changing number makes every save of a player
    // differ from the one before.
    head.pop_back();
    // A save that starts before the end is finished and counted, even if it ends later.
    for (auto start = Clock::now(); start < end; start = Clock::now()) {
        if (!player.http.send(url, fmt::format("{},\"Coins\":{}}}", head, latencies.size())).ok())
            throw std::runtime_error("a save failed");
        latencies.push_back(secondsSince(start));
    }
}

/// Wanted: `share` 0.5 or more, `p99_ms` under 50, and all listeners still waiting.
void profileUpdatesUnderLoad(benchmark::State& state) {
    // Raises the soft limit on open files to the hard one. The server shares this process, so each
    // connection takes a descriptor at both ends: 1,000 listeners need 2,000 before any player
    // connects.
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);

    const TestSite site;
    populate(site, Profiles);
    SQLite::Database bare(site.folder / "bare.db", SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    // With these settings each commit waits for the log to reach the disk. The table starts with
    // the single row that the update counts up.
    bare.exec("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; CREATE TABLE counter AS SELECT 0 AS value");
    const Server server(site.options());
    std::vector<Player> players;
    for (int i = 0; i < BusyConnections; ++i) players.emplace_back(server.clientSettings()).start();
    std::vector<Descriptor> listeners;
    for (int i = 0; i < Listeners; ++i) listeners.push_back(openListener(players[0]));

    // Sized up front, because the threads keep references to the inner vectors. Each thread has a
    // player and a vector to itself, so they need no lock.
    std::vector<std::vector<double>> latencies(BusyConnections);
    double bareRate = 0;
    double seconds = 0;
    for ([[maybe_unused]] auto round : state) {
        // Adds up to the mean only because the benchmark is registered with exactly `Rounds`
        // iterations.
        bareRate += bareCommitRate(bare) / Rounds;
        const auto start = Clock::now();
        std::vector<std::jthread> threads;
        for (int i = 0; i < BusyConnections; ++i)
            threads.emplace_back(keepSaving, std::ref(players[i]), start + RoundLength, std::ref(latencies[i]));
        // Destroying a jthread joins it, so the time below covers the last save of every thread.
        threads.clear();
        seconds += secondsSince(start);
    }

    std::vector<double> all;
    for (const auto& some : latencies) all.insert(all.end(), some.begin(), some.end());
    std::ranges::sort(all);
    const double rate = static_cast<double>(all.size()) / seconds;
    state.counters["updates_per_s"] = rate;
    state.counters["bare_commits_per_s"] = bareRate;
    state.counters["share"] = rate / bareRate;
    // With 5,000 saves this takes index 4950 of the sorted times, and turns seconds into
    // milliseconds.
    state.counters["p99_ms"] = all[all.size() * 99 / 100] * 1000;
    state.counters["listeners"] = static_cast<double>(std::ranges::count_if(listeners, stillWaits));
}
// Real time, because the work happens on other threads while this one waits.
BENCHMARK(profileUpdatesUnderLoad)->Iterations(Rounds)->Unit(benchmark::kSecond)->UseRealTime();

/// Wanted: the same time whatever the number of profiles.
void opponentSearch(benchmark::State& state) {
    const TestSite site;
    populate(site, static_cast<int>(state.range()));
    const Server server(site.options());
    Player player(server.clientSettings());
    player.start();
    for ([[maybe_unused]] auto round : state) {
        if (!player.post(Paths::GetNewOpponent).ok()) state.SkipWithError("no opponent");
    }
}
// The sizes are 100, 10,000 and 100,000, so a search that scans the profiles would show up as a
// time that grows with them.
BENCHMARK(opponentSearch)
    ->Arg(100)
    ->Arg(Profiles)
    ->Arg(10 * Profiles)
    ->Iterations(1000)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();

}  // namespace
}  // namespace server_test

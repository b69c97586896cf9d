/*
 * Kills a server process while eight threads are saving, starts another on the same data folder
 * and compares its profiles with what the first had confirmed. A confirmed save must still be
 * there, and the fields of one save must have been stored together.
 */
#include <atomic>
#include <thread>

#include "support/Process.h"
#include "support/ServerTest.h"

namespace server_test {
namespace {

using namespace std::chrono_literals;

/// zephrun-server, as a process of its own.
struct ServerProcess {
    explicit ServerProcess(const Server::Options& options)
        : process("zephrun-server", {"--data-dir", options.dataFolder, "--assets", options.assetFolder}) {
        const std::string file = options.dataFolder + "/client.json";
        // The server writes its client settings once it can be reached, so the file serves as the
        // signal. The wait ends after 3000 tries of 10 ms, about 30 seconds.
        for (int tries = 0; tries < 3000 && !platform::fileExists(file); ++tries) std::this_thread::sleep_for(10ms);
        settings = Json::parse(platform::readFile(file).value()).value();
        // So that the next start's can be told from it.
        platform::removeFile(file);
    }

    support::Process process;
    Json settings;
};

TEST(Durability, AKillUnderLoadLosesNoAcknowledgedWrite) {
    constexpr int Writers = 8;
    constexpr int WritesBeforeKill = 400;
    const TestSite site;
    ServerProcess first(site.options());
    std::vector<Player> players;
    for (int i = 0; i < Writers; ++i) {
        ASSERT_TRUE(players.emplace_back(first.settings).start().ok());
        players.back().save({{"Coins", 0}, {"Energies", 0}});
    }

    std::array<int, Writers> acknowledged{};
    std::atomic<int> total = 0;
    {
        std::vector<std::jthread> writers;
        for (int i = 0; i < Writers; ++i) {
            writers.emplace_back([&, i] {
                // Each thread writes just its own slot and notes a number only after the server
                // has confirmed it. The first failed save ends the loop.
                for (int n = 1; n < 100'000 && players[i].save({{"Coins", n}, {"Energies", n}}).ok(); ++n, ++total)
                    acknowledged[i] = n;
            });
        }
        for (int tries = 0; tries < 30'000 && total < WritesBeforeKill; ++tries) std::this_thread::sleep_for(1ms);
        // Has to happen inside this block: the jthreads join at its end, and the failing saves are
        // what lets them finish soon.
        first.process.kill();
    }
    ASSERT_GE(total, WritesBeforeKill);

    ServerProcess second(site.options());
    for (int i = 0; i < Writers; ++i) {
        players[i].settings = second.settings;
        const Json profile = players[i].profile();
        // A save may have been stored while its answer was lost, so the value can be higher than
        // the last one confirmed.
        EXPECT_GE(profile["Coins"].asInt(-1), acknowledged[i]);
        EXPECT_EQ(profile["Coins"], profile["Energies"]);
    }
}

}  // namespace
}  // namespace server_test

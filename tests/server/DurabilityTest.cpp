#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <atomic>
#include <thread>

#include "support/ServerTest.h"

namespace server_test {
namespace {

using namespace std::chrono_literals;

/// zephrun-server, as a process of its own.
class ServerProcess {
public:
    explicit ServerProcess(const Server::Options& options) : settingsFile_(options.dataFolder + "/client.json") {
        platform::removeFile(settingsFile_);
        const char* arguments[] = {ZEPHRUN_SERVER_PROGRAM, "--data-dir", options.dataFolder.c_str(), "--assets", options.assetFolder.c_str(), nullptr};
        if (posix_spawn(&pid_, arguments[0], nullptr, nullptr, const_cast<char**>(arguments), environ) != 0) throw std::runtime_error("cannot start the server");
    }
    ~ServerProcess() { stop(SIGKILL); }

    Json waitForSettings() const {
        for (int tries = 0; tries < 3000 && !platform::fileExists(settingsFile_); ++tries) std::this_thread::sleep_for(10ms);
        return Json::parse(platform::readFile(settingsFile_).value()).value();
    }
    /// Gives the wait status.
    int stop(int signal) {
        int status = -1;
        if (pid_ > 0 && kill(pid_, signal) == 0) waitpid(std::exchange(pid_, 0), &status, 0);
        return status;
    }

private:
    std::string settingsFile_;
    pid_t pid_ = 0;
};

TEST(Durability, AKillUnderLoadLosesNoAcknowledgedWrite) {
    constexpr int Writers = 8;
    constexpr int WritesBeforeKill = 400;
    const TestSite site;
    ServerProcess first(site.options());
    std::vector<Player> players;
    for (int i = 0; i < Writers; ++i) {
        ASSERT_TRUE(players.emplace_back(first.waitForSettings()).start().ok());
        players.back().save({{"Coins", 0}, {"Energies", 0}});
    }

    std::array<int, Writers> acknowledged{};
    std::atomic<int> total = 0;
    {
        std::vector<std::jthread> writers;
        for (int i = 0; i < Writers; ++i) {
            writers.emplace_back([&, i] {
                for (int n = 1; n < 100'000 && players[i].save({{"Coins", n}, {"Energies", n}}).ok(); ++n, ++total) acknowledged[i] = n;
            });
        }
        for (int tries = 0; tries < 30'000 && total < WritesBeforeKill; ++tries) std::this_thread::sleep_for(1ms);
        first.stop(SIGKILL);
    }
    ASSERT_GE(total, WritesBeforeKill);

    ServerProcess second(site.options());
    for (int i = 0; i < Writers; ++i) {
        players[i].settings = second.waitForSettings();
        const Json profile = players[i].profile();
        EXPECT_GE(profile["Coins"].asInt(-1), acknowledged[i]);
        EXPECT_EQ(profile["Coins"], profile["Energies"]);
    }
    EXPECT_EQ(second.stop(SIGTERM), 0);
}

}  // namespace
}  // namespace server_test

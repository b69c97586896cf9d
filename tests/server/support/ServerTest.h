/*
 * Gives a test a server of its own on a simulated clock, and players at three stages: untouched,
 * started, or signed in and started. The clock is set before the server starts, and a fault logged
 * by the end of the test fails it.
 */
#pragma once

#include <gtest/gtest.h>

#include <optional>

#include "TestSite.h"
#include "platform/data/Clock.h"
#include "platform/data/Log.h"

namespace server_test {

/// A running server on a simulated clock.
class ServerTest : public testing::Test {
protected:
    static constexpr int64_t StartTime = 1'800'000'000'000;
    static constexpr double DaySeconds = 24 * 3600;

    ServerTest() {
        platform::Clock::simulate(StartTime);
        restart();
    }
    void TearDown() override { EXPECT_EQ(platform::Log::faultCount(), 0); }

    void restart(const std::string& overrides = "{}") {
        // The old server must go first, as both use the same data folder. Stored data therefore
        // survives, while earlier overrides are replaced.
        server.reset();
        site.tune(overrides);
        server.emplace(site.options());
    }
    Player device() const { return Player(server->clientSettings()); }
    Player guest() const {
        Player player = device();
        EXPECT_TRUE(player.start().ok());
        return player;
    }
    Player member(const std::string& name) const {
        Player player = device();
        player.signIn(name);
        EXPECT_TRUE(
            player.start({{"fb_id", player.socialId}, {"accessToken", player.accessToken}, {"name", name}}).ok());
        return player;
    }

    // Declared before the server, so it is destroyed after it.
    TestSite site;
    std::optional<Server> server;
};

}  // namespace server_test

namespace platform {
// GoogleTest finds this by the argument's namespace, so it must stay in platform.
inline void PrintTo(const Json& json, std::ostream* out) {
    *out << json.dump();
}
}  // namespace platform

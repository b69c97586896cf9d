#pragma once

#include "support/game/ApiPlayer.h"
#include "support/game/Driver.h"

namespace support {

/// A guest whose tutorial is behind them. From the command line, with the same names:
///
///     zephrun-drive --fixture '{"level":2,"coins":5000000,"matches":10,"buildings":7,"damaged":2}'
struct Fixture {
    int level = 1;
    double coins = 1'000'000;
    double energies = 10;
    /// From 7 on the opponents come from the server, and the bet is open.
    int matches = 0;
    /// So many buildings stand on free cells, kinds B1 to B5 in turn, and the first `damaged` of them are ruins.
    int buildings = 1;
    int damaged = 0;
    /// Placement records, in place of `buildings`.
    Json positions{};
    /// The elements of the defence inventory.
    Json defences{};
    /// Further keys of the profile update, such as "name", "avtar" or "LastDailyBonus".
    Json profile{};
    /// Lets the lucky wheel open by itself, as it does when the daily bonus is due.
    bool dailyBonus = false;

    static Fixture fromJson(const Json& json);
};

/// Gives a new player on the server that village; another player needs no more than this.
void settle(ApiPlayer& player, const Fixture& fixture = {});
/// Makes the player on the server, and lets the game find them as a returning player. Call it at the first launch,
/// before the logo has ended. Gives a second line to that profile, whose `start()` reads what the server holds.
ApiPlayer prepareProfile(Driver& driver, const Fixture& fixture = {});
/// Runs the start-up until the map scene stands and no request is under way.
void waitForMap(Driver& driver);
/// Both of the above.
ApiPlayer reachVillage(Driver& driver, const Fixture& fixture = {});

/// Fills in the sign-in sheet once it is up. An ApiPlayer of that name has the same account.
void signInAs(Driver& driver, const std::string& name);

}  // namespace support

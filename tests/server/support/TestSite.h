/*
 * Writes the files that a server needs into a temporary folder and hands out matching options. The
 * constructor lays out the assets, and tune() must run before a server starts if its overrides are
 * to count from the start.
 */
#pragma once

#include "Player.h"
#include "platform/data/Files.h"
#include "server/Server.h"
#include "support/TempFolder.h"

namespace server_test {

using zephrun::server::Server;

/// A data folder, and assets of our own: the game's tuning, and a round island with a few rocks for every level.
class TestSite {
public:
    static bool isFree(int row, int col) {
        // The edge itself is outside: in row 48, column 71 is on the island (841 < 900) and column
        // 72 is not.
        const bool onIsland = (row - 48) * (row - 48) + (col - 42) * (col - 42) < 30 * 30;
        // Rocks stand where both divide evenly, such as row 51, column 39.
        return onIsland && !(row % 17 == 0 && col % 13 == 0);
    }

    TestSite() {
        Json rows;
        for (int row = 0; row < 90; ++row) {
            std::string line;
            for (int col = 0; col < 90; ++col) line += isFree(row, col) ? '1' : '0';
            rows.push(line);
        }
        const Json footprints = *Json::parse(R"({"1":[3,4],"2":[4,4],"3":[5,3],"4":[4,5],"5":[5,5]})");
        Json levels;
        for (int xp = 1; xp <= 15; ++xp) {
            const std::string number = std::to_string(xp);
            // The hash is a label, not computed from the bundle's content.
            levels.push(
                Json::object({{"xp", xp}, {"hash", "hash" + number}, {"footprints", footprints}, {"free", rows}}));
            platform::writeFile(folder / ("assets/bundles/xp" + number), "bundle " + number);
        }
        platform::writeFile(folder / "assets/bundles/index.json", Json::object({{"levels", levels}}).dump());
        platform::writeFile(folder / "assets/data/server.json", platform::readFile(ZEPHRUN_SERVER_TUNING).value());
    }

    Server::Options options() const {
        return {.dataFolder = folder / "data", .assetFolder = folder / "assets", .seed = 1};
    }
    void tune(const std::string& overrides) const { platform::writeFile(folder / "data/server.json", overrides); }

    support::TempFolder folder;
};

}  // namespace server_test

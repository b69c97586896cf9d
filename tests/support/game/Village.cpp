/*
 * Sets up a player with a chosen level, village and inventory through server calls, then brings
 * the game into that village. settle() raises the level and uploads a profile built from a
 * Fixture, prepareProfile() stores that player's token and id on the game's side, and
 * reachVillage() goes on to wait for the map. Buildings are placed by a fixed search over the
 * level's bundled map, so equal fixtures give equal layouts.
 */
#include "support/game/Village.h"

#include "backend/requests/HttpRequestHandler.h"
#include "backend/requests/Zip.h"
#include "core/records/PlayerProfile.h"
#include "core/startup/SceneLoader.h"
#include "core/tutorial/ACTION_TO_DO.h"
#include "core/util/Util.h"
#include "platform/data/Files.h"
#include "platform/storage/Folders.h"
#include "platform/storage/Preferences.h"
#include "protocol/ServicePaths.h"
#include "sdk/local/LocalPush.h"
#include "village/levels/LoadAssetBundle.h"

namespace support {

namespace {

constexpr int Kinds = 5;
constexpr int FullVillage = 25;

/// The cells of one level's map that nothing stands on.
class Land {
public:
    explicit Land(int level) {
        const Json index = Json::parse(Resources::read("bundles/index.json").value()).value();
        // Maps are numbered from 1, the array from 0.
        map_ = index["levels"][static_cast<size_t>(LoadAssetBundle::mapOfLevel(level) - 1)];
        for (const Json& row : map_["free"].items()) free_.push_back(row.asString());
    }

    /// Puts the building as near to the middle as it fits, with a free cell all round.
    void place(Postion& building) {
        // Only the type has to be set beforehand; the size and the cell are filled in here. The
        // width runs along rows and the height along columns.
        const Json& footprint = map_["footprints"][std::to_string(static_cast<int>(building.type))];
        building.width = footprint[0].asInt();
        building.height = footprint[1].asInt();
        const int size = static_cast<int>(free_.size());
        std::optional<int> nearest;
        // Starting at 1 and stopping short of the edge keeps the ring that fits() reads inside the
        // map: with a size of 10 and a width of 3, rows 1 to 6 are tried.
        for (int row = 1; row + building.width < size; ++row) {
            for (int col = 1; col + building.height < size; ++col) {
                // The squared distance is measured from the building's first cell, not its centre.
                // An equal distance does not replace an earlier find, so the lowest row and then
                // the lowest column win.
                const int distance = (row - size / 2) * (row - size / 2) + (col - size / 2) * (col - size / 2);
                if ((nearest && distance >= *nearest) || !fits(building, row, col)) continue;
                nearest = distance;
                building.row = row;
                building.col = col;
            }
        }
        if (!nearest) throw std::runtime_error("the map has no room for the fixture's buildings");
        // Only the footprint is marked as taken, not the ring, so two neighbours can share a
        // single free cell between them.
        for (int i = 0; i < building.width; ++i) {
            free_[building.row + i].replace(building.col, building.height, building.height, '0');
        }
    }

private:
    // Checks the footprint together with one cell on each side. The caller has to keep row and col
    // at 1 or more, since both are reduced by one here.
    bool fits(const Postion& building, int row, int col) const {
        for (int i = row - 1; i <= row + building.width; ++i) {
            if (free_[i].substr(col - 1, building.height + 2).find('0') != std::string::npos) return false;
        }
        return true;
    }

    Json map_;
    std::vector<std::string> free_;
};

Json buildings(int level, int count, int damaged) {
    Land land(level);
    Json positions = Json::array();
    for (int i = 0; i < count; ++i) {
        // Types run from 1 to 5 and start over, so the sixth building has type 1 again. The
        // damaged ones come first in the list, and helperIndex counts from 1.
        Postion building{
            .type = static_cast<BuildingType>(1 + i % Kinds), .helperIndex = i + 1, .isDamaged = i < damaged};
        land.place(building);
        positions.push(building.getJson());
    }
    return positions;
}

Json profileUpdate(const Fixture& fixture) {
    const int64_t now = Util::getCurrentMillis();
    const Json counters = Json::object({{"totalMatches", fixture.matches}, {"totalAttacks", fixture.matches}});
    // Positions given as an array are sent as they are, and the fixture's buildings and damaged
    // counts then have no effect. With dailyBonus the last bonus is dated two days back, otherwise
    // to this moment.
    Json update = Json::object({
        {"Coins", fixture.coins},
        {"Energies", fixture.energies},
        {"positions", fixture.positions.isArray() ? fixture.positions
                                                  : buildings(fixture.level, fixture.buildings, fixture.damaged)},
        {"FtueComplete", true},
        {"FtueIndex", ACTION_TO_DO::COMPLETE},
        {"doNotAttack", false},
        {"AnalyticsData", Zip::CompressToString(counters.dump())},
        {"LastSavedTime", now},
        {"LastDailyBonus", fixture.dailyBonus ? now - 2 * Util::DAY * Util::SECONDS_TO_MILLISECEOND : now},
    });
    if (fixture.defences.isArray()) {
        update.set("defenceData",
                   Json::object({{"defenceElements", fixture.defences}, {"defenceId", fixture.defences.size()}}));
    }
    // Set last, so that a fixture's profile can replace any of the values above.
    for (const auto& [key, value] : fixture.profile.members()) update.set(key, value);
    return update;
}

}  // namespace

Fixture Fixture::fromJson(const Json& json) {
    // A default Fixture supplies what the JSON leaves out. Positions, defences and profile are
    // passed on unchecked, which is why profileUpdate asks whether the first two are arrays.
    const Fixture usual;
    return {.level = json["level"].asInt(usual.level),
            .coins = json["coins"].asDouble(usual.coins),
            .energies = json["energies"].asDouble(usual.energies),
            .matches = json["matches"].asInt(usual.matches),
            .buildings = json["buildings"].asInt(usual.buildings),
            .damaged = json["damaged"].asInt(usual.damaged),
            .positions = json["positions"],
            .defences = json["defences"],
            .profile = json["profile"],
            .dailyBonus = json["dailyBonus"].asBool()};
}

void settle(ApiPlayer& player, const Fixture& fixture) {
    // The same full layout, made on the map of level 1, is sent before every LevelUp: a fixture of
    // level 3 takes two rounds, one of level 1 takes none.
    const Json finished = Json::object({{"positions", buildings(1, fixture.level > 1 ? FullVillage : 0, 0)}});
    for (int level = 1; level < fixture.level; ++level) {
        player.call(ServicePaths::UpdateProfile, finished);
        player.call(ServicePaths::LevelUp);
    }
    // Comes after the level-ups, because it replaces the full village with the one that the
    // fixture asks for.
    player.call(ServicePaths::UpdateProfile, profileUpdate(fixture));
}

ApiPlayer prepareProfile(Driver&, const Fixture& fixture) {
    ApiPlayer player;
    settle(player, fixture);
    // Token and id have to belong to the same player, the one just settled.
    writeFile(DataFolder::path(sdk::LocalPush::TokenFile), player.pushToken, FileAccess::OwnerOnly);
    Preferences::setString(PlayerProfile::ProfileIdKey, std::to_string(player.userId));
    return player;
}

void waitForMap(Driver& driver) {
    driver.waitUntil("the map scene", [] { return SceneLoader::currentScene() == SceneLoader::SCENE_GAMEPLAY; });
    // The clouds part, and the village's first requests go out.
    driver.wait(2s);
    // Asked only after the fixed wait, because the state could also be NONE before the first
    // request has started.
    driver.waitUntil("the requests to end",
                     [] { return HttpRequestHandler::Instance().CurrentState() == HTTP_STATE::NONE; });
}

ApiPlayer reachVillage(Driver& driver, const Fixture& fixture) {
    ApiPlayer player = prepareProfile(driver, fixture);
    waitForMap(driver);
    return player;
}

void signInAs(Driver& driver, const std::string& name) {
    // Typed text names no target, so each field is tapped before its text is sent. Only the first
    // tap waits; the later ones throw if their control is absent or covered.
    driver.tapWhenReady("Name");
    driver.type(name);
    driver.tap("Passphrase");
    driver.type(ApiPlayer::Passphrase);
    driver.tap("Sign in");
}

}  // namespace support

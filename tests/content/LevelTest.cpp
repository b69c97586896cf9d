/*
 * Loads the level bundles and checks their catalogues against the land, the pictures, the index
 * and the bot villages. Level turns a bundle into a grid of '1' for free cells and '0' for the
 * rest, and the tests then claim rectangles from it. Claims are permanent, so a check on bare land
 * has to run before plantScenery, and one on the land left over has to run after it.
 */
#include <gtest/gtest.h>

#include <set>

#include "formats/LevelDescription.h"
#include "platform/data/Compression.h"
#include "platform/data/Encoding.h"
#include "platform/data/Files.h"
#include "platform/storage/Bundle.h"

namespace {

using platform::Json;
using zephrun::LevelDescription;

constexpr int Size = LevelDescription::GridSize;
constexpr int Treasure = 0, BT1 = 6, BT3 = 10, BB2 = 17, BFL1 = 20, Power = 22;

std::string asset(const std::string& name) {
    return platform::readFile(platform::findAssetFolder().value() + "/" + name).value();
}

Json parsed(const std::optional<std::string>& text) {
    return Json::parse(text.value()).value();
}

struct Level {
    explicit Level(int xp)
        : bytes(asset("bundles/xp" + std::to_string(xp))),
          bundle(platform::Bundle::fromBytes(bytes)),
          json(parsed(bundle->read(LevelDescription::fileName(xp)))),
          catalogue(LevelDescription::read(json).value()),
          free(Size, std::string(Size, '0')) {
        const std::string mapData = bundle->read(catalogue.defaultDataFileName).value();
        const Json cells = parsed(platform::zlibDecompress(platform::fromBase64(mapData).value()));
        // Keys have the form "row,col". For "12,7" the first stoi stops at the comma and gives 12,
        // and the second reads 7. Cells that the map leaves out stay '0', and at() throws on a key
        // outside the grid.
        for (const auto& [key, flags] : cells.members()) {
            free.at(std::stoi(key)).at(std::stoi(key.substr(key.find(',') + 1))) =
                flags["U"].asBool() && flags["CM"].asBool() ? '1' : '0';
        }
    }

    // The edge test comes first because free[at] is not bounds-checked. Row and col must not be
    // negative.
    bool fits(int row, int col, int rows, int cols) const {
        if (row + rows > Size || col + cols > Size) return false;
        for (int at = row; at < row + rows; ++at) {
            if (free[at].substr(col, cols) != std::string(cols, '1')) return false;
        }
        return true;
    }

    // All or nothing: fits runs before the first write, so a refused rectangle leaves the grid as
    // it was.
    bool take(int row, int col, int rows, int cols) {
        if (!fits(row, col, rows, cols)) return false;
        for (int at = row; at < row + rows; ++at) free[at].replace(col, cols, cols, '0');
        return true;
    }

    // Takes the first fit, scanning along each row in turn: cell Size + 2 is row 1, column 2.
    bool takeAnywhere(int rows, int cols) {
        for (int cell = 0; cell < Size * Size; ++cell) {
            if (take(cell / Size, cell % Size, rows, cols)) return true;
        }
        return false;
    }

    // Claims the scenery's cells, so a piece on blocked land or overlapping an earlier piece fails
    // the test. A kind's width counts rows and its height counts columns, and other callers must
    // keep that order. Call it once per Level, since a second call would find the cells taken.
    void plantScenery() {
        for (const auto& object : catalogue.scenery) {
            const auto& kind = *catalogue.find(object.type);
            EXPECT_TRUE(take(object.row, object.col, kind.width, kind.height)) << object.row << "," << object.col;
        }
    }

    // Members are initialised in this order, whatever the constructor's list says. The bundle
    // needs the bytes, the JSON needs the bundle and the catalogue needs the JSON, so these must
    // not be reordered.
    std::string bytes;
    std::shared_ptr<platform::Bundle> bundle;
    Json json;
    LevelDescription catalogue;
    std::vector<std::string> free;
};

std::set<std::string> picturesNamedBy(const LevelDescription& level) {
    std::set<std::string> names{level.background, level.dustPicture, level.sea.wave, level.sea.glint, level.sea.foam};
    for (const auto& kind : level.kinds) {
        names.insert({kind.picture, kind.ruinedPicture, kind.basePicture, kind.icon, kind.damagedIcon});
        names.insert(kind.stagePictures.begin(), kind.stagePictures.end());
        for (const auto& wing : kind.wings) names.insert(wing.picture);
    }
    // An empty name stands for no picture, so it must not be looked up.
    names.erase("");
    return names;
}

class EveryLevel : public testing::TestWithParam<int> {
protected:
    Level level{GetParam()};
};

TEST_P(EveryLevel, HasRoomForAFullVillageBesideItsScenery) {
    // Tested before the scenery is planted: cells 30 to 59 both ways must be free on the bare
    // land.
    EXPECT_TRUE(level.fits(30, 30, 30, 30)) << "the early random searches draw here";
    level.plantScenery();
    EXPECT_TRUE(level.fits(41, 41, 9, 9)) << "the tornado lands here";

    // With a cell to spare beside each, since players do not pack tightly.
    for (int type = 5; type >= 1; --type) {
        const auto& kind = *level.catalogue.find(type);
        for (int count = 0; count < 5; ++count)
            ASSERT_TRUE(level.takeAnywhere(kind.width + 1, kind.height + 1)) << "B" << type;
    }
    // That makes 112 + 5 + 5 = 122 blocks of two by two cells, 488 cells on top of the buildings
    // already placed.
    constexpr int Defences = 5 + 1 + 2 + 100 + 2 + 2, Chests = 5, PowerBoxes = 5;
    for (int count = 0; count < Defences + Chests + PowerBoxes; ++count) ASSERT_TRUE(level.takeAnywhere(2, 2)) << count;
}

TEST_P(EveryLevel, HasItsPicturesAndIsWhatTheServerIsTold) {
    const Json own = parsed(level.bundle->read("pictures.json")), shared = parsed(asset("pictures.json"));
    for (const std::string& name : picturesNamedBy(level.catalogue)) {
        // A name in the level's own list must have its image in the bundle. Only names missing
        // there may come from the shared list.
        EXPECT_TRUE(own.has(name) ? level.bundle->read("pictures/" + name + ".png").has_value() : shared.has(name))
            << name;
    }

    // The index array starts at 0 while levels start at 1, so level 1 is entry 0.
    const Json entry = parsed(asset("bundles/index.json"))["levels"][GetParam() - 1];
    EXPECT_EQ(entry["xp"].asInt(), level.catalogue.xp);
    EXPECT_EQ(entry["hash"].asString(), platform::hash128(level.bytes));
    for (const auto& kind : level.catalogue.kinds) {
        EXPECT_EQ(entry["footprints"][std::to_string(kind.type)], Json::array({kind.width, kind.height}));
    }
    // The index lists the land that remains beside the scenery, so planting has to come before the
    // comparison.
    level.plantScenery();
    for (size_t row = 0; row < Size; ++row) EXPECT_EQ(entry["free"][row].asString(), level.free[row]);
}

// Range leaves out its end, hence the + 1 to include the last level.
INSTANTIATE_TEST_SUITE_P(Levels, EveryLevel, testing::Range(1, LevelDescription::LevelCount + 1));

TEST(Levels, HoldEveryKindThatTheGameHasRulesFor) {
    std::set<int> standing, staged;
    for (int xp = 1; xp <= LevelDescription::LevelCount; ++xp) {
        // The catalogue is kept in its own object because the temporary Level is gone after this
        // statement.
        const LevelDescription level = Level(xp).catalogue;
        for (const auto& object : level.scenery) {
            standing.insert(object.type);
            if (!level.find(object.type)->isDestroyable) staged.insert(object.type);
        }
    }
    // Across all levels, 22 - 6 = 16 different types must stand somewhere, as many as there are
    // numbers from 6 to 21.
    EXPECT_EQ(standing.size(), Power - BT1);
    EXPECT_EQ(staged, (std::set{BT1, BB2, BFL1}));
    EXPECT_TRUE(Level(3).catalogue.find(BT3)) << "the tutorial's trees";
    EXPECT_EQ(Level(7).catalogue.find(BT1)->stagePictures.size(), 3u) << "the trees that shake";
}

TEST(Levels, BotsHaveEveryBuildingOnFreeLand) {
    for (const int number : {1, 2}) {
        const Json bot = parsed(asset("data/opp" + std::to_string(number) + ".json"))["profile"];
        EXPECT_EQ(bot["userId"].asInt(), -number);
        Level level(bot["XP"].asInt());
        level.plantScenery();
        std::set<int> types;
        for (const Json& at : bot["positions"].items()) {
            types.insert(at["type"].asInt());
            // Each accepted building uses up its cells, so this catches overlaps between buildings
            // as well as with scenery.
            EXPECT_TRUE(level.take(at["row"].asInt(), at["col"].asInt(), at["width"].asInt(), at["height"].asInt()))
                << at.dump();
        }
        EXPECT_EQ(types, (std::set{1, 2, 3, 4, 5}));
    }
}

TEST(Levels, ADamagedCatalogueIsRefused) {
    const Json good = Level(1).json;
    const auto placed = [](int type, int row) {
        return Json::array({Json::object({{"type", type}, {"row", row}, {"col", 40}})});
    };
    Json withoutChest = Json::array(), hugeBuilding = good["kinds"];
    for (const Json& kind : good["kinds"].items()) {
        if (kind["type"].asInt() != Treasure) withoutChest.push(kind);
    }
    hugeBuilding.push(Json(good["kinds"].items().front()).set("width", 1e9));

    // Each entry replaces one field of a good description. Equal camera limits count as a fault,
    // not just reversed ones, and 'g' is no hex digit.
    const std::vector<Json::Member> faults{
        {"xp", 16},
        {"defaultDataFileName", "../secret"},
        {"tornadoColor", "#12345g"},
        {"cameraMax", good["cameraMin"]},
        {"kinds", withoutChest},
        {"kinds", hugeBuilding},
        {"scenery", placed(BT1, Size - 1)},
        {"scenery", placed(BFL1, 40)},
        {"scenery", placed(1, 40)},
    };
    for (const auto& [key, value] : faults) {
        EXPECT_FALSE(LevelDescription::read(Json(good).set(key, value))) << key << ": " << value.dump().substr(0, 80);
    }
}

}  // namespace

/*
 * Turns one level's folder into the archive, bot profiles and contact sheets written to disk, plus
 * an index entry. The catalogue is first built without scenery and read back, because bots and
 * groves need its kinds to know their footprints. Bots settle before the groves on one shared
 * Cells, so trees give way to their buildings. With the scenery added, the catalogue is read
 * again, and a fresh Cells supplies the map data, the village sheet and the index.
 */
#include "bundle/Level.h"

#include <fmt/core.h>

#include <filesystem>

#include "bundle/Kinds.h"
#include "bundle/Settling.h"
#include "bundle/Sheets.h"
#include "island/Background.h"
#include "island/Trifles.h"
#include "platform/data/Encoding.h"

namespace bake::levels {
namespace {

using platform::Json;
using zephrun::LevelDescription;

/// The levels up to this one ship with the game.
constexpr int LastShippedLevel = 5;

// The parsed colour is dropped and the text returned, so the catalogue holds the colour as the
// source spells it.
std::string colourText(const Source& colour) {
    readColour(colour);
    return colour.text();
}

Json bakeSea(const Source& source, const Place& place, const Island& island, Bundle& bundle) {
    Json spots = Json::array();
    for (const glm::vec2 spot : openWaterSpots(place, island)) spots.push(toJson(spot));
    return Json::object({{"colour", colourText(source["sea"]["deep"])},
                         {"wave", bundle.addPicture("wave", paintWave(place))},
                         {"glint", bundle.addPicture("glint", paintGlint(place))},
                         {"foam", bundle.addPicture("foam", paintFoam(place, island))},
                         {"spots", spots}});
}

/// The catalogue without its scenery, with all of its pictures put into the bundle.
Json bakeCatalogue(const LevelJob& job, int xp, const Source& source, const Island& island, Bundle& bundle) {
    const Place place = Place::read(source);
    std::vector<std::string> modelFiles = job.partFiles;
    modelFiles.push_back(job.folder + "/place.models");
    Workshop workshop(modelFiles);
    // Runs before anything is painted, so a misspelt part is reported against the place's own
    // ornaments.
    for (const Place::Ornament& ornament : place.ornaments) {
        if (!workshop.has(ornament.part)) source["ornaments"].fail("there is no part '" + ornament.part + "'");
    }
    // Braced lists are evaluated from left to right, so the island is painted first, then wave,
    // glint, foam, dust and the kinds.
    return Json::object({{"xp", xp},
                         {"name", place.name},
                         {"defaultDataFileName", fmt::format("Xp{}MapData", xp)},
                         {"background", bundle.addPicture("island", paintBackground(place, island, workshop))},
                         {"backgroundPosition", toJson(toWorld(IslandCentre))},
                         {"cameraMin", toJson(ViewLeast)},
                         {"cameraMax", toJson(ViewMost)},
                         {"sea", bakeSea(source, place, island, bundle)},
                         {"tornadoColor", colourText(source["tornado"])},
                         {"blowingLeaves", colourText(source["leaves"])},
                         {"weather", place.weather},
                         {"dustPicture", bundle.addPicture("dust", paintDust(place))},
                         {"hasFlies", source.flag("flies")},
                         {"kinds", bakeKinds(source, Source::load(job.tuningFile), place, workshop, bundle)}});
}

// Relies on fail never returning, since the last line dereferences the optional.
LevelDescription asTheGameReads(const Json& catalogue, const Source& source) {
    const auto level = LevelDescription::read(catalogue);
    if (!level) source.fail("makes a catalogue that the game would refuse");
    return *level;
}

void bakeBots(const LevelJob& job, const LevelDescription& level, Cells& cells) {
    // Later bots see the cells that earlier ones took. Only the file name is kept for the output,
    // so it must be unique within the level.
    for (const std::filesystem::path file : job.botFiles) {
        writeOutput(job.assetFolder + "/data/" + file.filename().string(),
                    settleBot(Source::load(file), level, cells).dump());
    }
}

Json indexEntry(const LevelDescription& level, const std::string& archive, const Cells& free) {
    Json footprints = Json::object(), rows = Json::array();
    for (const auto& kind : level.kinds)
        footprints.set(std::to_string(kind.type), Json::array({kind.width, kind.height}));
    for (const std::string& row : free.rows()) rows.push(row);
    return Json::object(
        {{"xp", level.xp}, {"hash", platform::hash128(archive)}, {"footprints", footprints}, {"free", rows}});
}

}  // namespace

Json bakeLevel(const LevelJob& job) {
    // "01-meadow-farm" gives level 1, as stoi stops at the dash. A path that ends in a slash has
    // an empty file name, on which stoi throws.
    const std::string folderName = std::filesystem::path(job.folder).filename();
    const int xp = std::stoi(folderName);
    const Source source = Source::load(job.folder + "/place.json");
    Chance chance(source["name"].text());
    const Island island(chance);
    Bundle bundle(xp);
    Json catalogue = bakeCatalogue(job, xp, source, island, bundle);

    const LevelDescription bare = asTheGameReads(catalogue, source);
    Cells unclaimed(island);
    keepLandingClear(unclaimed);
    bakeBots(job, bare, unclaimed);
    catalogue.set("scenery", plantGroves(source["groves"], bare, island, unclaimed));

    // Read again so that the scenery passes the game's reader before anything goes into the
    // archive.
    const LevelDescription level = asTheGameReads(catalogue, source);
    Cells cells(island);
    bundle.addText(LevelDescription::fileName(xp), catalogue.dump());
    // Must come before the scenery is taken below, so the map data describes the island's cells
    // without it.
    bundle.addText(level.defaultDataFileName, cells.mapData());
    const std::string archive = bundle.archive();
    writeOutput(fmt::format("{}/bundles/xp{}", job.assetFolder, xp), archive);
    if (xp <= LastShippedLevel) writeOutput(fmt::format("{}/levels/xp{}", job.assetFolder, xp), archive);

    // Each piece takes a square of its width, just as plantGroves did.
    for (const auto& object : level.scenery)
        cells.take({object.row, object.col}, glm::ivec2(level.find(object.type)->width));
    const std::string sheet = job.sheetFolder + "/" + folderName;
    // The sheet gets its own copy of the cells, so its sample buildings don't count as taken in
    // the index.
    writeOutput(sheet + "-village.png", villageSheet(level, bundle, cells).png());
    writeOutput(sheet + "-buildings.png", kindSheet(level, bundle, readColour(source["ground"])).png());
    return indexEntry(level, archive, cells);
}

}  // namespace bake::levels

/*
 * Feeds damaged level bundles to the game and visits the village built from them. The genuine
 * catalogue, picture list and one building picture are read once. Each run distorts them, zips
 * them afresh, and, if catalogue and map can still be read, puts the result in the place of level
 * 2 for one visit.
 */
#include <zip.h>

#include "backend/requests/Zip.h"
#include "fuzz/Targets.h"
#include "platform/data/Files.h"
#include "platform/storage/Bundle.h"
#include "platform/storage/Folders.h"
#include "village/levels/LoadAllAssets.h"

namespace fuzz {

namespace {

using Files = std::vector<std::pair<std::string, std::string>>;

std::string zipped(const Files& files) {
    const std::string path = DataFolder::path("fuzzed.zip");
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    for (const auto& [name, bytes] : files) {
        // The source refers to the bytes without copying or owning them, and libzip reads them
        // only in zip_close, so files must stay alive until then.
        zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
        zip_set_file_compression(archive, zip_file_add(archive, name.c_str(), source, 0), ZIP_CM_STORE, 0);
    }
    zip_close(archive);
    return readFile(path).value();
}

/// A whole map would take most of the time to unpack.
std::string smallIsland() {
    Json map;
    for (int cell = 0; cell < 100; ++cell) {
        // A block of 10 by 10 cells starting at 40,40: cell 57, for instance, becomes "45,47".
        map.set(std::to_string(40 + cell / 10) + "," + std::to_string(40 + cell % 10),
                Json::object({{"U", 1}, {"CM", 1}}));
    }
    return Zip::CompressToString(map.dump());
}

}  // namespace

Target bundles(Driver& game, ApiPlayer&) {
    static constexpr const char *Catalogue = "Xp2Details.json", *Pictures = "pictures.json",
                                *Building = "pictures/xp2/B1.png";
    const auto genuine = Bundle::fromFile(Resources::folder() + "/levels/xp2");
    // One array holds all three texts, so the changes of a run can fall on any of them. The map is
    // packed, and distort unpacks and repacks it on the way.
    const Json texts =
        Json::array({*Json::parse(*genuine->read(Catalogue)), *Json::parse(*genuine->read(Pictures)), smallIsland()});
    return [&game, texts, building = *genuine->read(Building)](FuzzedDataProvider& input) {
        const Json distorted = distort(texts, input);
        std::string bytes = zipped(
            {{Catalogue, distorted[0].dump()}, {Pictures, distorted[1].dump()}, {Building, damage(building, input)}});
        // In one run of four the finished archive is damaged too, which reaches the zip reader
        // rather than the JSON behind it.
        if (input.ConsumeIntegralInRange(0, 3) == 3) bytes = damage(bytes, input);

        LoadAllAssets& assets = LoadAllAssets::Instance();
        const auto bundle = Bundle::fromBytes(bytes);
        const auto catalogue = bundle ? assets.readCatalogue(2, *bundle) : nullptr;
        const auto map = Zip::readObject(distorted[2].asString());
        if (!catalogue || !map) return;
        catalogue->mapData = *map;
        // The last one stays until the village built from it is gone.
        const auto last = std::exchange(assets.buildings[1], catalogue);
        visitVillage(game);
    };
}

}  // namespace fuzz

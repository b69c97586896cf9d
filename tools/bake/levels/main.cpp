/*
 * Command-line entry with two commands: one bakes a level from its files, the other gathers
 * finished JSON files into one list. Both hand back Json, which `main` writes to the path in the
 * second argument.
 */
#include "bundle/Level.h"
#include "common/Source.h"

namespace {

using Arguments = std::vector<std::string>;
using platform::Json;

constexpr auto Usage =
    "usage: bake-levels level OUTPUT ASSETS SHEETS FOLDER TUNING [PARTS.models | BOT.json]...\n"
    "       bake-levels index OUTPUT ENTRY...";

Json level(const Arguments& arguments) {
    // Designated initialisers must follow the order of the fields in LevelJob, so the indices
    // don't run in the order of the command line.
    bake::levels::LevelJob job{
        .folder = arguments[4], .tuningFile = arguments[5], .assetFolder = arguments[2], .sheetFolder = arguments[3]};
    // Files from the seventh argument on may come mixed, as the ending alone sorts them.
    for (size_t index = 6; index < arguments.size(); ++index) {
        (arguments[index].ends_with(".json") ? job.botFiles : job.partFiles).push_back(arguments[index]);
    }
    return bakeLevel(job);
}

// Keeps the entries in the order given; with none, the list is empty.
Json index(const Arguments& arguments) {
    Json levels = Json::array();
    for (size_t entry = 2; entry < arguments.size(); ++entry) levels.push(bake::Source::load(arguments[entry]).json());
    return Json::object({{"levels", levels}});
}

}  // namespace

int main(int argc, char** argv) {
    return bake::runBaker(argc, argv, [](const Arguments& arguments) {
        // The size is tested first, so that `level` can index up to 5. A level command with too
        // few arguments isn't "index" either and so ends in the usage text.
        const bool isLevel = arguments.size() >= 6 && arguments[0] == "level";
        if (!isLevel && (arguments.size() < 2 || arguments[0] != "index")) throw std::runtime_error(Usage);
        bake::writeOutput(arguments[1], (isLevel ? level(arguments) : index(arguments)).dump());
    });
}

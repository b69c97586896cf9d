// Bakes content/art. Each drawing leaves a list of its pictures, from which the index and the sheets are made.

#include <filesystem>

#include "Drawing.h"
#include "common/ContactSheet.h"
#include "common/Source.h"

namespace {

using namespace bake;
using platform::Json;
using Paths = std::vector<std::string>;

std::string pictureFile(const std::string& assets, const std::string& name) {
    return assets + "/pictures/" + name + ".png";
}

std::string escaped(const std::string& path) {
    std::string result;
    for (const char character : path) result += character == ' ' ? "\\ " : std::string(1, character);
    return result;
}

// The first of `files` is the drawing and the rest are its shared files, so `files` must not be
// empty. The drawing's parent directory becomes the group: "art/cars/red.svg" puts its pictures
// under "cars/".
void draw(const std::string& assets, const std::string& list, const Paths& files) {
    const std::string& file = files.front();
    const std::string group = std::filesystem::path(file).parent_path().filename();
    Json entries = Json::object();
    // The build learns from this rule that a picture which has been deleted must be drawn again.
    std::string rule = escaped(list) + ":";
    for (const auto& picture : Drawing(file, {files.begin() + 1, files.end()}).render()) {
        const std::string name = group + "/" + picture.name;
        writeOutput(pictureFile(assets, name), picture.canvas.png());
        entries.set(name, picture.entry.json());
        rule += " " + escaped(pictureFile(assets, name));
    }
    // Both are written after the pictures, so an exception on the way leaves no new list that
    // names pictures which were not written.
    writeOutput(list + ".d", rule + "\n");
    writeOutput(list, Json::object({{"file", file}, {"pictures", entries}}).dump());
}

// A name may come from just one list; a second one throws instead of replacing the first entry.
Json merged(const Paths& lists) {
    Json entries = Json::object();
    for (const std::string& path : lists) {
        const Json list = Source::load(path).json();
        for (const auto& [name, entry] : list["pictures"].members()) {
            if (entries.has(name)) throw ContentError(list["file"].asString(), name, "is also drawn by another file");
            entries.set(name, entry);
        }
    }
    return entries;
}

// Reads the pictures back from the assets, so they must have been drawn before. Merging first
// stops at a duplicate name before any picture is loaded.
void writeSheet(const std::string& assets, const std::string& path, const Paths& lists) {
    const Json entries = merged(lists);
    ContactSheet sheet;
    for (const auto& picture : entries.members())
        sheet.add(picture.key, Canvas::load(pictureFile(assets, picture.key)));
    sheet.write(path);
}

void run(const std::vector<std::string>& arguments) {
    const std::runtime_error usage(
        "usage: bake-pictures draw ASSETS LIST DRAWING [SHARED...] | index|sheet ASSETS OUTPUT LIST...");
    // Command, assets, output and at least one input, which `draw` relies on when it takes the
    // first file.
    if (arguments.size() < 4) throw usage;
    const std::string &command = arguments[0], &assets = arguments[1], &output = arguments[2];
    const Paths inputs(arguments.begin() + 3, arguments.end());
    if (command == "draw") return draw(assets, output, inputs);
    if (command == "index") return writeOutput(output, merged(inputs).dump());
    if (command == "sheet") return writeSheet(assets, output, inputs);
    throw usage;
}

}  // namespace

int main(int argc, char** argv) {
    return runBaker(argc, argv, run);
}

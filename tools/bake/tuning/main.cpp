// Checks a tuning file with the game's own reader and writes it out: bake-tuning FILE OUTPUT

#include <filesystem>
#include <map>

#include "common/Source.h"
#include "formats/AchievementList.h"
#include "formats/AttackTuning.h"
#include "formats/DefenceTuning.h"
#include "formats/StoreCatalogue.h"
#include "formats/TutorialScript.h"
#include "formats/WheelTuning.h"
#include "server/content/Tuning.h"

namespace {

using namespace zephrun;

/// A row for each file of content/tuning. A reader throws at what it cannot accept.
const std::map<std::string, std::function<void(const platform::Json&)>> Readers = {
    {"achievements", AchievementList::read},
    {"attack", AttackTuning::read},
    {"defences", DefenceTuning::read},
    {"server", server::Tuning::read},
    {"store", StoreCatalogue::read},
    {"tutorial", TutorialScript::read},
    {"wheel", WheelTuning::read},
};

void bakeFile(const std::string& file, const std::string& output) {
    const auto reader = Readers.find(std::filesystem::path(file).stem());
    if (reader == Readers.end()) throw std::runtime_error(file + ": has no reader in tools/bake/tuning");
    const platform::Json json = bake::Source::load(file).json();
    try {
        reader->second(json);
    } catch (const std::exception& error) {
        throw std::runtime_error(file + ": " + error.what());
    }
    bake::writeOutput(output, json.dump());
}

}  // namespace

int main(int argc, char** argv) {
    return bake::runBaker(argc, argv, [](const std::vector<std::string>& arguments) {
        if (arguments.size() != 2) throw std::runtime_error("usage: bake-tuning FILE OUTPUT");
        bakeFile(arguments[0], arguments[1]);
    });
}

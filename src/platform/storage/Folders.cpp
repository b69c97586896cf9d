/*
 * Settles the two places that files come from: a writable data folder, held under a lock, and the
 * folder of shipped assets. DataFolder::open must have succeeded before path is used, whereas the
 * asset folder is looked for on first use and then remembered.
 */
#include "platform/storage/Folders.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <utility>

#include "platform/data/Files.h"
#include "platform/data/Log.h"
#include "platform/storage/Preferences.h"

namespace platform {

namespace {

std::string dataFolder;
/// Held until the process ends, however it ends.
int lockFile = -1;

}  // namespace

void DataFolder::open(const std::string& folder) {
    // flock treats a second opening of the same file as another holder, even within one process,
    // so the old lock goes first.
    if (lockFile >= 0) close(std::exchange(lockFile, -1));
    // A failure shows below, when the lock file cannot be opened.
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    lockFile = ::open((folder + "/lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    // An existing lock file may be writable in a folder that is not.
    if (lockFile < 0 || access(folder.c_str(), W_OK) != 0)
        throw std::runtime_error("cannot write to the data folder " + folder);
    if (flock(lockFile, LOCK_EX | LOCK_NB) != 0) {
        throw std::runtime_error("another game is using the data folder " + folder +
                                 "; choose another with --data-dir");
    }
    // The empty part adds the closing slash: "save" under "/games" becomes "/games/save/".
    dataFolder = std::filesystem::absolute(folder) / "";
    Preferences::load();
}

std::string DataFolder::path(const std::string& name) {
    if (dataFolder.empty()) throw std::logic_error("no data folder is open");
    return dataFolder + name;
}

const std::string& Resources::folder() {
    // If this throws, nothing is remembered and the next call searches again.
    static const std::string assets = [] {
        const auto found = findAssetFolder();
        if (!found || !fileExists(*found + "/pictures.json")) {
            throw std::runtime_error("the game's assets are missing from " + programFolder() + "/assets");
        }
        return *found;
    }();
    return assets;
}

std::optional<std::string> Resources::read(const std::string& name) {
    return readFile(folder() + "/" + name);
}

Json Resources::json(const std::string& name) {
    const auto json = Json::parse(read("data/" + name + ".json").value_or(""));
    if (!json) Log::fault("there is no readable data file " + name);
    return json.value_or(Json());
}

}  // namespace platform

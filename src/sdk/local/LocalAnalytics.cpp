/*
 * Appends each event as one line of JSON to a file, one file for each of the two services. Both go
 * through append(), which moves a full file aside before it writes.
 */
#include "sdk/local/LocalAnalytics.h"

#include <filesystem>
#include <fstream>

#include "platform/data/Clock.h"
#include "platform/scene/App.h"
#include "platform/storage/Folders.h"

namespace zephrun::sdk {

namespace {

using namespace platform;

Json eventLine(const std::string& name, const Json& parameters) {
    return Json::object({{"time", Clock::nowMillis()}, {"event", name}, {"parameters", parameters}});
}

/// A line that cannot be written is lost without a word, like any analytics event.
void append(const std::string& file, const Json& line) {
    const std::string path = DataFolder::path(file);
    std::error_code error;
    // For a file that does not exist yet, file_size returns the largest value and sets the error,
    // so the size alone would start a rename. At 262,144 bytes the file is moved.
    if (std::filesystem::file_size(path, error) >= MaxEventFileBytes && !error) {
        std::filesystem::rename(path, path + ".old", error);
        if (error) return;
    }
    std::ofstream(path, std::ios::app) << line.dump() << '\n';
}

}  // namespace

void LocalAnalytics::logEvent(const std::string& name, const Json& parameters) {
    // Events before start() are dropped. Each line carries the user properties as they stand at
    // that moment.
    if (started_) append("analytics-sdk.jsonl", eventLine(name, parameters).set("user", user_));
}

void LocalEngineAnalytics::customEvent(const std::string& name, const Json& values) {
    append("analytics-engine.jsonl", eventLine(name, values));
}

void LocalEngineAnalytics::requestAdvertisingId(std::function<void(const std::string& id)> done) {
    App::post([done] { done({}); });
}

}  // namespace zephrun::sdk

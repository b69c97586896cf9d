/*
 * Controls a game or a server that runs as a separate process. A command goes out as one line and
 * its answer comes back as one line of JSON, in which the query methods search for controls and
 * texts. A ServerProcess is ready when its constructor returns, because that waits for the
 * settings file to appear.
 */
#include "support/game/DriverProcess.h"

#include <algorithm>
#include <stdexcept>
#include <thread>

#include "platform/data/Files.h"

namespace support {

using platform::Json;

namespace {

std::vector<std::string> driverArguments(const std::string& dataFolder, const std::string& settingsFile,
                                         std::vector<std::string> more) {
    more.insert(more.end(), {"--data-dir", dataFolder});
    if (!settingsFile.empty()) more.insert(more.end(), {"--settings", settingsFile});
    return more;
}

// A file left by an earlier server would end the constructor's wait at once, so it is removed
// first. This relies on settingsFile_ being declared before process_, since members are
// initialised in that order.
std::string freshSettingsFile(const std::string& dataFolder) {
    const std::string file = dataFolder + "/client.json";
    platform::removeFile(file);
    return file;
}

Json findControl(const Json& look, const std::string& name) {
    for (const Json& control : look["controls"].items()) {
        if (control["name"].asString() == name) return control;
    }
    return {};
}

}  // namespace

DriverProcess::DriverProcess(const std::string& dataFolder, const std::string& settingsFile,
                             std::vector<std::string> more)
    : process_("zephrun-drive", driverArguments(dataFolder, settingsFile, std::move(more))) {}

Json DriverProcess::ask(const std::string& command) {
    process_.writeLine(command);
    // A missing line or one that does not parse becomes an ordinary failed answer, so callers of
    // ask() can inspect it, while run() turns it into an exception.
    const auto answer = Json::parse(process_.readLine().value_or(""));
    return answer.value_or(Json::object({{"ok", false}, {"error", "the driver has ended"}}));
}

Json DriverProcess::run(const std::string& command) {
    Json answer = ask(command);
    if (!answer["ok"].asBool()) throw std::runtime_error(command + ": " + answer["error"].asString());
    return answer;
}

bool DriverProcess::canTap(const std::string& control) {
    return !findControl(look(), control).isNull();
}

bool DriverProcess::shows(const std::string& words) {
    const Json texts = look()["texts"];
    return std::ranges::any_of(texts.items(),
                               [&words](const Json& text) { return text.asString().find(words) != std::string::npos; });
}

void DriverProcess::tapWhenReady(const std::string& control) {
    constexpr int Tries = 200;
    Json before;
    // Two successive looks must give the same name, x and y, with 0.15 s of game time between
    // them. After 200 tries, about 30 s, the tap is sent anyway, and run() throws if the control
    // is absent.
    for (int i = 0; i < Tries; ++i) {
        const Json now = findControl(look(), control);
        if (!now.isNull() && now == before) break;
        before = now;
        run("wait 0.15");
    }
    run("tap " + control);
}

int DriverProcess::quit() {
    return process_.finish();
}

ServerProcess::ServerProcess(const std::string& dataFolder)
    : settingsFile_(freshSettingsFile(dataFolder)), process_("zephrun-server", {"--data-dir", dataFolder}) {
    // 6000 naps of 10 ms make about a minute of real time before it gives up.
    constexpr int Tries = 6000;
    for (int i = 0; !platform::fileExists(settingsFile_); ++i) {
        if (i == Tries) throw std::runtime_error("the server did not start");
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

}  // namespace support

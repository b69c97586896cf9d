#pragma once

#include <csignal>
#include <string>
#include <vector>

#include "platform/data/Json.h"
#include "support/Process.h"

namespace support {

/// A zephrun-drive of its own, for journeys with several players or a restart.
class DriverProcess {
public:
    /// With a settings file it plays on that server; `more` are further options.
    explicit DriverProcess(const std::string& dataFolder, const std::string& settingsFile = {},
                           std::vector<std::string> more = {});

    /// The answer, whatever it is.
    platform::Json ask(const std::string& command);
    /// Throws unless the answer is ok.
    platform::Json run(const std::string& command);
    platform::Json look() { return run("look"); }
    bool canTap(const std::string& control);
    bool shows(const std::string& words);
    /// Waits for the control, then taps it.
    void tapWhenReady(const std::string& control);

    /// Closes the game as a player would; gives the exit status.
    int quit();
    /// SIGTERM; gives the exit status.
    int terminate() { return process_.terminate(); }
    void kill() { process_.kill(); }

private:
    Process process_;
};

/// A zephrun-server of its own on loopback, listening once it is made.
class ServerProcess {
public:
    explicit ServerProcess(const std::string& dataFolder);

    const std::string& settingsFile() const { return settingsFile_; }
    void kill() { process_.kill(); }
    /// It still accepts connections, as a hung machine does, but answers none until it thaws.
    void freeze() { process_.signal(SIGSTOP); }
    void thaw() { process_.signal(SIGCONT); }

private:
    std::string settingsFile_;
    Process process_;
};

}  // namespace support

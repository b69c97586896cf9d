/*
 * Sends finished lines to a single spdlog logger on standard error, built on first use. Faults go
 * out as errors and add to a count that runs on after their logging stops, so faultCount can
 * exceed the number of fault lines.
 */
#include "platform/data/Log.h"

#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

#include <atomic>
#include <cstdlib>

namespace platform::Log {

namespace {

std::atomic<int> faults = 0;

spdlog::logger makeLogger() {
    spdlog::logger logger("zephrun", std::make_shared<spdlog::sinks::stderr_sink_mt>());
    logger.set_pattern("%T %L %v");
    if (const char* level = std::getenv("ZEPHRUN_LOG")) logger.set_level(spdlog::level::from_str(level));
    return logger;
}

}  // namespace

void write(Level level, std::string_view line) {
    static spdlog::logger logger = makeLogger();
    // Indexed by the value of Level, so the order must match that enum's: Error is 3 and picks
    // err.
    constexpr spdlog::level::level_enum Levels[] = {spdlog::level::debug, spdlog::level::info, spdlog::level::warn,
                                                    spdlog::level::err};
    logger.log(Levels[static_cast<int>(level)], spdlog::string_view_t(line));
}

void fault(std::string_view what) {
    // A fault in a step comes back every frame; the first few say it all.
    constexpr int MostLogged = 100;
    if (++faults <= MostLogged) error("Fault: {}", what);
}

int faultCount() {
    return faults;
}

}  // namespace platform::Log

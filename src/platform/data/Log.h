#pragma once

#include <fmt/core.h>

#include <string_view>

/// The log, on standard error. Safe on any thread. The variable ZEPHRUN_LOG=debug shows the debug lines too.
namespace platform::Log {

enum class Level { Debug, Info, Warning, Error };

void write(Level level, std::string_view line);

template <class... Args>
void debug(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Debug, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void info(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void warning(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void error(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Reports a mistake of our own that the game survived, such as an exception out of a step or a missing picture.
void fault(std::string_view what);
/// How many were reported; the tests insist on none.
int faultCount();

}  // namespace platform::Log

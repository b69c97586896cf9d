#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/data/Json.h"

namespace rounds {

/// The arguments with which this program plays one part of a round. A game needs a process of its own.
using Trial = std::vector<std::string>;

inline constexpr const char* Program = "zephrun-rounds";

/// How a trial tells whoever started it something: a line of JSON among its log.
void report(const platform::Json& news);
/// None for a line of the log.
std::optional<platform::Json> readReport(const std::string& line);

/// Runs trials side by side. For one that fails it prints the end of its log and the command that repeats it.
class Trials {
public:
    explicit Trials(int jobs) : jobs_(jobs) {}

    /// Says what is wrong with the report of the trial with that index; empty for nothing.
    using Judge = std::function<std::string(size_t index, const platform::Json& report)>;

    /// Gives each trial's last report, or null for one that failed.
    std::vector<platform::Json> run(const std::vector<Trial>& trials, const Judge& judge = {});
    int failures() const { return failures_; }

private:
    int jobs_;
    int failures_ = 0;
};

/// The sum of one figure of the reports.
int64_t total(const std::vector<platform::Json>& reports, const char* figure);

}  // namespace rounds

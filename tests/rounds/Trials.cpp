/*
 * Runs each trial in a child process, several at a time, and keeps the last JSON report that it
 * prints. The worker threads share a counter that hands out the trials, and each result goes into
 * the slot of its trial's index, so results need no lock and keep their order. A null slot means
 * failure, both to the caller and in the count of failures.
 */
#include "rounds/Trials.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <deque>
#include <thread>

#include "platform/data/Files.h"
#include "support/Process.h"

namespace rounds {

using platform::Json;

namespace {

constexpr size_t LinesShown = 60;

Json runOne(const Trial& trial, size_t index, const Trials::Judge& judge) {
    support::Process process(Program, trial);
    Json last;
    std::deque<std::string> log;
    while (auto line = process.readLine()) {
        if (const auto news = readReport(*line)) last = *news;
        log.push_back(std::move(*line));
        if (log.size() > LinesShown) log.pop_front();
    }
    if (process.finish() == 0 && last.isObject()) {
        // A trial that exits with 0 but never reported does not get here and counts as failed. The
        // judge's complaint becomes the last line of the log, printed just above the failure
        // notice.
        log.push_back(judge ? judge(index, last) : "");
        if (log.back().empty()) return last;
    }
    fmt::print("{}\nFAILED. To repeat it: {}/{} {}\n\n", fmt::join(log, "\n"), platform::programFolder(), Program,
               fmt::join(trial, " "));
    std::fflush(stdout);
    return {};
}

}  // namespace

void report(const Json& news) {
    fmt::print("{}\n", news.dump());
    // Output to a pipe is buffered, so a process killed later would take an unflushed report with
    // it.
    std::fflush(stdout);
}

std::optional<Json> readReport(const std::string& line) {
    return line.starts_with('{') ? Json::parse(line) : std::nullopt;
}

std::vector<Json> Trials::run(const std::vector<Trial>& trials, const Judge& judge) {
    std::vector<Json> reports(trials.size());
    std::atomic<size_t> next = 0;
    const auto work = [&] {
        // The increment gives each index to one worker only: with two trials and three workers
        // they draw 0, 1 and 2, and the last stops at once.
        for (size_t i; (i = next++) < trials.size();) reports[i] = runOne(trials[i], i, judge);
    };
    std::vector<std::jthread> workers;
    for (int i = 0; i < jobs_; ++i) workers.emplace_back(work);
    // Destroying the threads joins them, so the count below reads slots that nobody is still
    // writing.
    workers.clear();
    failures_ += static_cast<int>(std::ranges::count_if(reports, &Json::isNull));
    return reports;
}

int64_t total(const std::vector<Json>& reports, const char* figure) {
    int64_t sum = 0;
    for (const Json& one : reports) sum += one[figure].asInt64();
    return sum;
}

}  // namespace rounds

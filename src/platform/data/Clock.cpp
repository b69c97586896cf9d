/*
 * Gives the time from the system clock, or from a simulated one once simulate has been called.
 */
#include "platform/data/Clock.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <ctime>

#include "platform/data/Numbers.h"

namespace platform::Clock {

namespace {

std::atomic<bool> simulated = false;
// Counts microseconds so that short steps add up: a frame of 1/60 second adds 16,667, where whole
// milliseconds would lose a part each time.
std::atomic<int64_t> simulatedMicros = 0;

}  // namespace

int64_t nowMillis() {
    using namespace std::chrono;
    if (simulated) return simulatedMicros / 1000;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

int64_t zoneOffsetMillis(int64_t atMillis) {
    const time_t seconds = atMillis / 1000;
    tm local{};
    return localtime_r(&seconds, &local) ? local.tm_gmtoff * int64_t{1000} : 0;
}

void simulate(int64_t startMillis) {
    // The time is set before the flag, so a thread that sees the flag never reads a time from
    // before the start.
    simulatedMicros = startMillis * 1000;
    simulated = true;
}

void advance(double seconds) {
    simulatedMicros += saturate(std::round(seconds * 1e6));
}

}  // namespace platform::Clock

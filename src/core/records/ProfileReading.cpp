/*
 * Reads values that profiles have in common, in the form their users expect.
 */
#include "core/records/ProfileReading.h"

#include "protocol/KelpoApiConstants.h"

namespace zephrun {

int readLevel(const Json& profile) {
    constexpr int HighestLevel = 1'000'000;
    return std::clamp(profile[KelpoApiConstants::ATTRIBUTE_XP_LVL].asInt(), 0, HighestLevel);
}

std::vector<double> readFiveNumbers(const Json& table) {
    std::vector<double> numbers;
    // The order matters: key "1" lands at index 0, where entryForKind looks for type 1.
    for (const char* key : {"1", "2", "3", "4", "5"}) numbers.push_back(table[key].asDouble());
    return numbers;
}

}  // namespace zephrun

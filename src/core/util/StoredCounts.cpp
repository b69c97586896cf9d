/*
 * Keeps counters as a JSON array under one preferences key, matched purely by position, so callers
 * must keep the order of their counters stable between saving and loading.
 */
#include "core/util/StoredCounts.h"

#include "core/util/Util.h"
#include "platform/storage/Preferences.h"

namespace zephrun {

void StoredCounts::load(std::string_view key, std::span<int64_t> counts) {
    const Json stored = Json::parse(Preferences::getString(key)).value_or(Json());
    // Overwrites every slot of the span; stored entries beyond its length are ignored.
    for (size_t i = 0; i < counts.size(); ++i) counts[i] = Util::readInteger(stored[i]);
}

void StoredCounts::save(std::string_view key, std::span<const int64_t> counts) {
    Json stored = Json::array();
    for (const int64_t count : counts) stored.push(count);
    Preferences::setString(key, stored.dump());
    Preferences::save();
}

}  // namespace zephrun

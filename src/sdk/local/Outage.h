#pragma once

#include <algorithm>

#include "platform/data/Files.h"
#include "platform/storage/Folders.h"

namespace zephrun::sdk {

/// Whether "outages.json" in the data folder names this service, so that one can see how the game copes without it.
inline bool hasOutage(std::string_view service) {
    using namespace platform;
    const Json names = Json::parse(readFile(DataFolder::path("outages.json")).value_or("[]")).value_or(Json());
    return std::ranges::any_of(names.items(), [service](const Json& name) { return name.asString() == service; });
}

}  // namespace zephrun::sdk

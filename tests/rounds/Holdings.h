#pragma once

#include <string>

#include "platform/data/Json.h"

/// What a player owns, as whole numbers under the names of the driver's `look`.
namespace rounds {

platform::Json holdingsNow();
/// What the next start from that data folder finds on the server. Throws unless it leads to the village.
platform::Json holdingsAfterRestart(const std::string& dataFolder);
platform::Json minus(platform::Json holdings, const platform::Json& taken);

}  // namespace rounds

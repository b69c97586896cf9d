#pragma once

#include <string_view>

#include "server/api/Call.h"

namespace zephrun::server {

/// All that is no JSON: level bundles, account pictures and pages. Refuses any other path.
Reply download(Call& call, std::string_view path);

}  // namespace zephrun::server

#pragma once

#include <optional>
#include <string>

#include "server/Vocabulary.h"

namespace zephrun::server {

class Call;

/// A name that is new makes its account.
Json signIn(Call& call);
Json refreshAccessToken(Call& call);
Json describeAccount(Call& call);

/// None for a token that is unknown or has expired.
std::optional<int64_t> accountOfToken(Call& call, const std::string& accessToken);

}  // namespace zephrun::server

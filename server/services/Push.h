#pragma once

#include <string>

#include "server/Vocabulary.h"

namespace zephrun::server {

class Call;
class Database;

Json issuePushToken(Call& call);
Json pollMessages(Call& call);

/// Refuses the request when the token is unknown.
int64_t deviceOfToken(Call& call, const std::string& token);
/// Leaves a message for every device that has the player's profile open. Its values go as texts.
void pushTo(Call& call, UserId player, const Json& data);
bool messageWaits(Database& db, int64_t device);
void dropMessages(Database& db, int64_t device);

}  // namespace zephrun::server

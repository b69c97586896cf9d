/*
 * Carries a request's state and opens its database transaction on demand, so a call that never
 * asks for the database has nothing to commit.
 */
#include "server/api/Call.h"

#include "platform/data/Clock.h"
#include "protocol/ReplyKeys.h"

namespace zephrun::server {

Call::Call(const Site& site, Database& database, Dice& dice, const Request& request, Json body)
    : site(site),
      request(request),
      body(std::move(body)),
      now(platform::Clock::nowMillis()),
      database_(database),
      dice_(dice) {}

Database& Call::db() {
    if (!transaction_) transaction_.emplace(database_);
    return database_;
}

Dice& Call::dice() {
    // Opens the transaction, if need be, before the dice are handed out.
    db();
    return dice_;
}

void Call::commit() {
    if (transaction_) transaction_->commit();
    // Emptied so that a later `db` begins a new transaction.
    transaction_.reset();
}

Json errorBody(int code, const std::string& text) {
    return Json::object({{ReplyKeys::Result, ReplyKeys::Error}, {ReplyKeys::Error, text}, {ReplyKeys::Code, code}});
}

}  // namespace zephrun::server

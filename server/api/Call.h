#pragma once

#include <optional>

#include "server/Dice.h"
#include "server/api/Field.h"
#include "server/api/Reply.h"
#include "server/api/Request.h"
#include "server/api/Site.h"
#include "server/storage/Database.h"

namespace zephrun::server {

/// One request on its way through a handler.
/// Its transaction begins at the first use of `db`, so a handler that reads its body first keeps nobody waiting.
class Call {
public:
    Call(const Site& site, Database& database, Dice& dice, const Request& request, Json body);

    Database& db();
    /// Guarded by the transaction, too.
    Dice& dice();
    /// Puts the changes on disk and lets other requests in.
    void commit();

    const Site& site;
    const Request& request;
    const Field body;
    const int64_t now;
    /// A handler returns the body; whatever else it has to say goes here.
    Reply reply;

private:
    Database& database_;
    Dice& dice_;
    std::optional<Database::Transaction> transaction_;
};

/// The body of an error reply.
Json errorBody(int code, const std::string& text);

}  // namespace zephrun::server

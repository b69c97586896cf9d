/*
 * Keeps a mailbox of messages per device, which the device empties by polling. A device first gets
 * a token, then polls with it and acknowledges the highest id it has handled. pushTo writes a row
 * for each device of a player; nothing is sent from here, and the reply merely carries which
 * devices got mail or how long a poll may wait.
 */
#include "server/services/Push.h"

#include "platform/data/Encoding.h"
#include "platform/data/Numbers.h"
#include "server/api/Call.h"
#include "server/storage/Secrets.h"

namespace zephrun::server {

namespace {

constexpr const char* Token = "token";
constexpr double UsualWaitSeconds = 25;
constexpr double LongestWaitSeconds = 60;
/// A device that lets more pile up is not running, and learns the outcome at its next start.
constexpr int MessagesKept = 100;

std::optional<int64_t> findDevice(Call& call, const std::string& token) {
    return call.db().find("SELECT id FROM devices WHERE token = ?", platform::hash128(token));
}

}  // namespace

Json issuePushToken(Call& call) {
    std::string token = call.body[Token].optionalText();
    // A known token is given back unchanged, so a device keeps its mailbox. Otherwise a new one is
    // made, and since its hash is what gets stored, this reply is where the device learns it.
    if (!findDevice(call, token)) {
        token = newToken();
        call.db().run("INSERT INTO devices (token) VALUES (?)", platform::hash128(token));
    }
    return Json::object({{Token, token}});
}

Json pollMessages(Call& call) {
    const int64_t handled = call.body["ack"] ? call.body["ack"].whole() : 0;
    const double seconds = call.body["wait"] ? call.body["wait"].number(0, LongestWaitSeconds) : UsualWaitSeconds;
    const int64_t device = deviceOfToken(call, call.body[Token].text());
    // Handled messages go before the rest is read. One that is not acknowledged stays and is sent
    // again with the next poll, so a lost reply loses no message. The device in the condition
    // protects other mailboxes from this id.
    call.db().run("DELETE FROM messages WHERE device = ? AND id <= ?", device, handled);

    Json messages = Json::array();
    for (Rows rows = call.db().query("SELECT id, data FROM messages WHERE device = ? ORDER BY id", device);
         rows.next();) {
        messages.push(Json::object(
            {{Keys::ATTRIBUTE_id, rows.whole()}, {Keys::data_ATTRIBUTE, Json::parse(rows.text()).value()}}));
    }
    // An empty mailbox does not block here; the wait is noted in the reply for the caller.
    if (messages.size() == 0)
        call.reply.wait = {device, std::chrono::milliseconds(platform::saturate(seconds * Second))};
    return Json::object({{"messages", messages}});
}

int64_t deviceOfToken(Call& call, const std::string& token) {
    const auto device = findDevice(call, token);
    if (!device) throw ApiError(Status::Unauthorized, "unknown push token");
    return *device;
}

void pushTo(Call& call, UserId player, const Json& data) {
    Json texts;
    for (const auto& [key, value] : data.members()) texts.set(key, value.asString());
    Database& db = call.db();
    for (const int64_t device : db.findAll("SELECT id FROM devices WHERE player = ?", player)) {
        db.run("INSERT INTO messages (device, data) VALUES (?, ?)", device, texts.dump());
        // Skips the device's newest 100 messages and deletes what is older, so the 101st pushes
        // out the first. SQLite takes OFFSET only after a LIMIT, and -1 means no limit.
        db.run(
            "DELETE FROM messages WHERE id IN (SELECT id FROM messages WHERE device = ? ORDER BY id DESC LIMIT -1 "
            "OFFSET ?)",
            device, MessagesKept);
        call.reply.mailedDevices.push_back(device);
    }
}

bool messageWaits(Database& db, int64_t device) {
    return db.find("SELECT 1 FROM messages WHERE device = ?", device).has_value();
}

void dropMessages(Database& db, int64_t device) {
    db.run("DELETE FROM messages WHERE device = ?", device);
}

}  // namespace zephrun::server

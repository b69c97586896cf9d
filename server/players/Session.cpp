/*
 * Ties a cookie to a device and the player it currently plays, and keeps receipts by which a
 * repeated request can be recognised. Session::open starts or redirects a session; Session::of
 * finds it again from the request's cookie and loads the player, and ofOwner also checks whom the
 * body names. The database holds a hash of the cookie, while the cookie itself goes out in the
 * reply.
 */
#include "server/players/Session.h"

#include "platform/data/Encoding.h"
#include "protocol/ReplyKeys.h"
#include "server/api/Call.h"
#include "server/storage/Secrets.h"

namespace zephrun::server {

namespace {

constexpr int SessionsPerDevice = 4;
const std::string CookiePrefix = std::string(ReplyKeys::SessionCookie) + "=";

std::string cookieOf(const Request& request) {
    const std::string cookies = request.header("cookie");
    const size_t name = cookies.find(CookiePrefix);
    if (name == std::string::npos) return "";
    const size_t start = name + CookiePrefix.size();
    // Without a semicolon the length is far too large, and substr cuts it at the end of the
    // header.
    return cookies.substr(start, cookies.find(';', start) - start);
}

void startSession(Call& call, int64_t device, UserId player) {
    const std::string cookie = newToken();
    call.db().run("INSERT INTO sessions (cookie, device, player) VALUES (?, ?, ?)", platform::hash128(cookie), device,
                  player);
    // LIMIT -1 means no limit, and the offset skips the newest four, so a fifth session on a
    // device removes its oldest.
    call.db().run(
        "DELETE FROM sessions WHERE id IN (SELECT id FROM sessions WHERE device = ? ORDER BY id DESC LIMIT -1 OFFSET "
        "?)",
        device, SessionsPerDevice);
    call.reply.cookie = CookiePrefix + cookie + "; Path=/; HttpOnly";
}

}  // namespace

void Session::open(Call& call, int64_t device, UserId player) {
    Database& db = call.db();
    letDeviceHold(db, device, player);
    // This is the player that startGame falls back on when a game on this device names no profile.
    db.run("UPDATE devices SET player = ? WHERE id = ?", player, device);

    // The game never replaces its cookie, so restoring a profile must carry the session over.
    const auto running = db.find("SELECT id FROM sessions WHERE cookie = ? AND device = ?",
                                 platform::hash128(cookieOf(call.request)), device);
    if (!running) return startSession(call, device, player);
    db.run("UPDATE sessions SET player = ? WHERE id = ?", player, *running);
    // The receipts belong to what was played before on this session, and must not answer requests
    // for the player opened now.
    db.run("DELETE FROM receipts WHERE session = ?", *running);
}

// Throws without a session that has a player. Blocked players are refused here, but startGame does
// not pass through, so their game can still read in its profile that it is blocked.
Session Session::of(Call& call) {
    const std::string cookie = platform::hash128(cookieOf(call.request));
    Rows row = call.db().query("SELECT id, device, player FROM sessions WHERE cookie = ? AND player NOTNULL", cookie);
    if (!row.next()) throw ApiError(Status::Unauthorized, "no session");
    Session session{row.whole(), row.whole(), Profile::load(call.db(), row.whole()).value()};
    if (call.site.tuning.blockedUserIds.contains(session.player.id)) throw ApiError(Status::Forbidden, "blocked");
    return session;
}

// Guards saves: a game that still holds another profile than the session's would otherwise
// overwrite the wrong one.
Session Session::ofOwner(Call& call) {
    const UserId claimed = call.body[Keys::ATTRIBUTE_USER_ID].id();
    Session session = of(call);
    if (session.player.id != claimed) throw ApiError(Status::Forbidden, "not your profile");
    return session;
}

// A repeat has the same session, kind and body, byte for byte. This lets levelUp answer a request
// sent twice without raising the level again or reporting a conflict.
std::optional<Json> Session::repeatOf(Call& call, Receipt kind) const {
    Rows row = call.db().query("SELECT reply FROM receipts WHERE session = ? AND kind = ? AND request = ?", id,
                               static_cast<int>(kind), platform::hash128(call.request.body));
    return row.next() ? Json::parse(row.text()) : std::nullopt;
}

void Session::remember(Call& call, Receipt kind, const Json& reply) const {
    call.db().run("REPLACE INTO receipts VALUES (?, ?, ?, ?)", id, static_cast<int>(kind),
                  platform::hash128(call.request.body), reply.dump());
}

void Session::forget(Call& call, Receipt kind) const {
    call.db().run("DELETE FROM receipts WHERE session = ? AND kind = ?", id, static_cast<int>(kind));
}

bool deviceHolds(Database& db, int64_t device, UserId player) {
    return db.find("SELECT 1 FROM holdings WHERE player = ? AND device = ?", player, device).has_value();
}

// Does nothing if the device holds the profile already, so callers need not check.
void letDeviceHold(Database& db, int64_t device, UserId player) {
    db.run("INSERT OR IGNORE INTO holdings VALUES (?, ?)", player, device);
}

}  // namespace zephrun::server

/*
 * Carries gifts between players through two tables: gifts holds what waits for a receiver,
 * gifts_sent when a sender last gave. Sending fills both, listing reads the waiting gifts, and
 * collecting deletes them while the time of sending stays. Announcing is a separate request that
 * follows a sending, finds the waiting gift and pushes a notice about it.
 */
#include "server/social/Gifts.h"

#include "protocol/PushTypes.h"
#include "server/api/Call.h"
#include "server/players/Session.h"
#include "server/services/Push.h"

namespace zephrun::server {

namespace {

// The order matters: the numbers are stored and exchanged with the game, and the range checks
// below rely on Coins and Energies being neighbours, with InvitationThanks last.
enum GiftKind { Coins, Energies, InvitationThanks };

constexpr size_t MaxReceivers = 50;
constexpr int MaxWaiting = 500;
/// The game counts the wait between gifts on its own clock, which may be a little ahead.
constexpr int64_t ClockSlack = Minute;

/// Friends' gifts are addressed by social id, the thanks for an invitation by user id.
bool bySocialId(const Field& body) {
    const Field type = body[Keys::ATTRIBUTE_idType];
    if (type.text() != Keys::ATTRIBUTE_fb_id && type.text() != Keys::ATTRIBUTE_USER_ID) type.refuse("is unknown");
    return type.text() == Keys::ATTRIBUTE_fb_id;
}

bool isDue(Call& call, UserId sender, UserId receiver, int kind) {
    // Thanks are given once per sender, whoever the receiver is. Other gifts have a wait of their
    // own for each receiver and kind.
    if (kind == InvitationThanks)
        return !call.db().find("SELECT 1 FROM gifts_sent WHERE sender = ? AND kind = ?", sender, kind);
    const auto last = call.db().find("SELECT time FROM gifts_sent WHERE sender = ? AND kind = ? AND receiver = ?",
                                     sender, kind, receiver);
    // With a wait of 60 minutes, a gift is due again after 59.
    return !last || call.now - *last >= call.site.tuning.giftWait - ClockSlack;
}

void give(Call& call, const Identity& sender, UserId receiver, int kind) {
    Database& db = call.db();
    if (receiver == sender.id || !isDue(call, sender.id, receiver, kind)) return;
    // A full mailbox ends this before gifts_sent is touched, so the sender's wait does not start
    // for a gift that was not delivered.
    if (db.find("SELECT count(*) FROM gifts WHERE receiver = ?", receiver) >= MaxWaiting) return;
    db.run("REPLACE INTO gifts_sent VALUES (?, ?, ?, ?)", sender.id, kind, receiver, call.now);
    // The sender's name and avatar are copied into the row, and listGifts shows them as they were
    // at the time of sending. The 0 marks the gift as not yet announced.
    db.run("INSERT INTO gifts VALUES (NULL, ?, ?, 0, ?, ?, ?, ?)", receiver, kind, sender.id, sender.account,
           sender.name, sender.avatar);
}

}  // namespace

Json sendGift(Call& call) {
    const bool toFriends = bySocialId(call.body);
    const Field giftId = call.body[Keys::ATTRIBUTE_giftId];
    const int kind = toFriends ? giftId.integer(Coins, Energies) : giftId.integer(InvitationThanks, InvitationThanks);
    const Profile sender = Session::ofOwner(call).player;
    if (!sender.account) throw ApiError(Status::Forbidden, "guests send no gifts");

    // An error would stop the sender's start-up for good, so a receiver who has gone is passed over.
    for (const Field& to : call.body[Keys::ATTRIBUTE_toUserId].items(MaxReceivers)) {
        // Social ids are account ids and must be turned into profile ids; user ids are just
        // checked for existence.
        const auto receiver = toFriends ? Profile::ofAccount(call.db(), to.id())
                                        : call.db().find("SELECT id FROM profiles WHERE id = ?", to.id());
        if (receiver) give(call, sender, *receiver, kind);
    }
    return {};
}

Json announceGift(Call& call) {
    const UserId receiver = call.body[Keys::ATTRIBUTE_USER_ID].id();
    const int kind = call.body[Keys::ATTRIBUTE_additionalData][Keys::ATTRIBUTE_giftId].integer(Coins, InvitationThanks);
    // The "userId" in this body is the receiver, so the session is taken with `of`; ofOwner would
    // demand that it be the sender's own.
    const UserId sender = Session::of(call).player.id;
    const auto gift =
        call.db().find("SELECT id FROM gifts WHERE receiver = ? AND sender = ? AND kind = ? AND NOT announced",
                       receiver, sender, kind);
    if (!gift) return {};
    // Marking the gift makes a repeated announcement find nothing. If several gifts of the kind
    // wait, each request announces one of them.
    call.db().run("UPDATE gifts SET announced = 1 WHERE id = ?", *gift);
    // The notice is dumped to text because it travels as a single value in the pushed message.
    const Json notice = Json::object({{Keys::ATTRIBUTE_type, PushTypes::GiftNotice}, {Keys::ATTRIBUTE_giftId, kind}});
    pushTo(call, receiver, Json::object({{Keys::ATTRIBUTE_additionalData, notice.dump()}}));
    return {};
}

Json listGifts(Call& call) {
    const bool fromFriends = bySocialId(call.body);
    const UserId player = Session::ofOwner(call).player.id;
    // The comparison gives 1 for coins and energies and 0 for thanks, and is matched with
    // fromFriends. The columns are read from left to right below, so their order must fit the two
    // numbers and then Identity::read.
    Rows rows = call.db().query(
        "SELECT id, kind, sender, account, name, avatar FROM gifts WHERE receiver = ? AND (kind != ?) = ? ORDER BY id",
        player, int{InvitationThanks}, fromFriends);
    Json gifts = Json::array();
    while (rows.next()) {
        gifts.push(Json::object({{Keys::ATTRIBUTE_giftAutoId, rows.whole()},
                                 {Keys::ATTRIBUTE_giftId, rows.whole()},
                                 {Keys::ATTRIBUTE_giftOtherInformation, Identity::read(rows).json(call.site)}}));
    }
    return Json::object({{Keys::ATTRIBUTE_gifts, gifts}});
}

Json collectGifts(Call& call) {
    const UserId player = Session::ofOwner(call).player.id;
    const Field ids = call.body[Keys::ATTRIBUTE_giftAutoIds];
    if (!ids) return {};
    // A mailbox holds at most 500 gifts, so one request can name them all. Ids of other receivers
    // or of gifts already collected delete nothing.
    for (const Field& id : ids.items(MaxWaiting))
        call.db().run("DELETE FROM gifts WHERE id = ? AND receiver = ?", id.id(), player);
    return {};
}

}  // namespace zephrun::server

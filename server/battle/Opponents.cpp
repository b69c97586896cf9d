/*
 * Finds the next opponent for a player. findPlayer searches real profiles at the attacker's level
 * and then at its neighbours, and inventPlayer builds a village when nobody fits. offerOpponent
 * stores either result as an Offer, which is what later entitles the player to attack or watch it.
 * getNewOpponent does this for free and buyNewOpponent for coins, while watchOpponents and
 * watchersOf record who hears of attacks on a village.
 */
#include "server/battle/Opponents.h"

#include "server/api/Call.h"
#include "server/battle/Names.h"
#include "server/battle/Offer.h"
#include "server/battle/VillageBuilder.h"
#include "server/players/Session.h"

namespace zephrun::server {

namespace {

/// How many profiles a search reads, per level and on each side of its random starting point.
constexpr int SearchWidth = 8;
constexpr size_t MaxWatched = 4;
constexpr int MaxWatchDays = 365;

/// Far above any real player's id.
constexpr UserId FirstGeneratedId = 1'000'000'000;
constexpr UserId LastGeneratedId = 1'999'999'999;
/// A generated village's raidable coins, in multiples of the least that can be raided.
constexpr double LeastWealth = 0.75;
constexpr double MostWealth = 2.5;

/// The level itself, then its neighbours in either order.
std::array<int, 3> levelsNear(int level, Dice& dice) {
    // For level 5 the order is 5, 6, 4 or 5, 4, 6, with equal chance.
    const int step = dice.chance(0.5) ? 1 : -1;
    return {level, level + step, level - step};
}

/// A few attackable players from a random place in the level's index.
std::vector<UserId> candidatesAt(Call& call, int level) {
    Database& db = call.db();
    // The start need not be an existing id, but the table must hold at least one profile for the
    // bounds to exist.
    const UserId start = call.dice().between(db.find("SELECT min(id) FROM profiles").value(),
                                             db.find("SELECT max(id) FROM profiles").value());
    // Takes up to eight ids from the start upwards and eight below it, so a start near either end
    // still finds players. INDEXED BY makes SQLite reject the query if the index `targets` cannot
    // serve it, so index and conditions must change together.
    return db.findAll(
        "SELECT * FROM (SELECT id FROM profiles INDEXED BY targets "
        "WHERE do_not_attack = 0 AND standing > 0 AND level = ?1 AND id >= ?2 ORDER BY id LIMIT ?3) UNION ALL "
        "SELECT * FROM (SELECT id FROM profiles INDEXED BY targets "
        "WHERE do_not_attack = 0 AND standing > 0 AND level = ?1 AND id < ?2 ORDER BY id DESC LIMIT ?3)",
        level, start, SearchWidth);
}

std::optional<Profile> findPlayer(Call& call, const Profile& attacker, UserId unwanted) {
    // A neighbouring level is searched only when the levels before it gave nobody.
    for (const int level : levelsNear(attacker.level, call.dice())) {
        std::vector<UserId> candidates = candidatesAt(call, level);
        call.dice().shuffle(candidates);
        for (const UserId id : candidates) {
            if (id == attacker.id || id == unwanted || call.site.tuning.blockedUserIds.contains(id)) continue;
            // The query does not look at shields, so they are tested here. One that ends exactly
            // now no longer protects.
            if (auto profile = Profile::load(call.db(), id); profile->shieldedUntil <= call.now) return profile;
        }
    }
    return std::nullopt;
}

int levelToInvent(Call& call, int attackerLevel) {
    // With a last level of 20, a pick of 21 becomes 20, and if that has no map the loop goes down
    // to 19 and on. It stops at 1 without asking for a map, and inventPlayer dereferences the
    // result, so level 1 must have one.
    int level = std::min(call.dice().pick(levelsNear(attackerLevel, call.dice())), call.site.tuning.lastLevel);
    while (level > 1 && !call.site.maps.forLevel(level)) --level;
    return std::max(level, 1);
}

Profile inventPlayer(Call& call, const Profile& attacker) {
    Dice& dice = call.dice();
    Profile invented;
    invented.id = dice.between(FirstGeneratedId, LastGeneratedId);
    invented.name = inventName(dice);
    invented.avatar = dice.between(0, Identity::BuiltInAvatars - 1);
    invented.level = levelToInvent(call, attacker.level);
    // Dividing by RaidShare turns a raidable sum into total coins. With a minimum of 1000, a
    // factor of 1.5 leaves 1500 to raid, while 0.75 leaves 750, which chooseRaid turns down. Both
    // places use the attacker's level, not the village's.
    invented.coins =
        std::round(call.site.tuning.minRaidCoinsAt(attacker.level) * dice.between(LeastWealth, MostWealth) / RaidShare);

    const VillageBuilder village(*call.site.maps.forLevel(invented.level), invented.level, dice, call.now);
    invented.placements = village.placements();
    invented.defences = village.defences();
    return invented;
}

Json opponentReply(Call& call, const Profile& attacker, UserId unwanted) {
    return Json::object({{Keys::profile_Atrribute, offerOpponent(call, attacker, unwanted)}});
}

}  // namespace

Json offerOpponent(Call& call, const Profile& attacker, UserId unwanted) {
    auto opponent = findPlayer(call, attacker, unwanted);
    if (!opponent) opponent = inventPlayer(call, attacker);
    Offer::make(call.db(), attacker.id, *opponent);
    return opponent->opponentView(call.site);
}

Json getNewOpponent(Call& call) {
    const Session session = Session::ofOwner(call);
    const auto last = Offer::latest(call.db(), session.player.id);
    // An opponent who was not attacked may be offered again; NoUser means that nobody is left out.
    return opponentReply(call, session.player, last && last->attacked ? last->opponent : NoUser);
}

Json buyNewOpponent(Call& call) {
    const double price = call.body[Keys::Coins_Atrribute].amount();
    Session session = Session::ofOwner(call);
    // Comes before the coins go down, so a repeated request pays once and gets the same opponent.
    if (const auto earlier = session.repeatOf(call, Session::Receipt::Refresh)) return *earlier;

    // Coins from gift boxes reach us only with a later save, so a shortfall here is no reason to refuse.
    session.player.coins = std::max(session.player.coins - price, 0.0);
    session.player.save(call.db());
    // Unlike in getNewOpponent, the last opponent is left out even if never attacked, because the
    // player pays for a change.
    const auto last = Offer::latest(call.db(), session.player.id);
    const Json reply = opponentReply(call, session.player, last ? last->opponent : NoUser);
    session.remember(call, Session::Receipt::Refresh, reply);
    return reply;
}

Json watchOpponents(Call& call) {
    // With 0 days the watch expires at once, since watchersOf asks for a time later than now.
    const int64_t expires = call.now + call.body[Keys::ATTRIBUTE_expiry].whole(0, MaxWatchDays) * Day;
    const UserId watcher = Session::ofOwner(call).player.id;
    // The new list replaces the old one as a whole, so an empty list ends all watching.
    call.db().run("DELETE FROM watchers WHERE watcher = ?", watcher);
    for (const Field& other : call.body[Keys::ATTRIBUTE_otherUsers].items(MaxWatched)) {
        // The game's own bots have negative ids, and nobody else attacks them.
        if (other.id() < 0) continue;
        // One id without an offer fails the whole request, before dispatch commits anything.
        const Offer offer = Offer::require(call.db(), watcher, other.id());
        call.db().run("REPLACE INTO watchers VALUES (?, ?, ?)", watcher, offer.opponent, expires);
    }
    return {};
}

std::vector<UserId> watchersOf(Call& call, UserId watched) {
    return call.db().findAll("SELECT watcher FROM watchers WHERE watched = ? AND expires > ?", watched, call.now);
}

}  // namespace zephrun::server

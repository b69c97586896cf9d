/*
 * Runs an attack in two requests. getObjective takes the stored Offer, refreshes it from the real
 * player if there is one, charges the energies, picks a raid or targets and notes the attack in
 * open_attacks. reportAttack accepts only a report that matches this note, pays the attacker,
 * applies the damage to the offer and to the real victim, and pushes the news. Receipts in the
 * session answer a repeated request without repeating its effects.
 */
#include "server/battle/Attacks.h"

#include <algorithm>

#include "platform/data/Compression.h"
#include "platform/data/Encoding.h"
#include "platform/data/Numbers.h"
#include "protocol/PushTypes.h"
#include "server/api/Call.h"
#include "server/battle/AttackLog.h"
#include "server/battle/Offer.h"
#include "server/battle/Opponents.h"
#include "server/players/ProfileUpdate.h"
#include "server/players/Session.h"
#include "server/services/Push.h"

namespace zephrun::server {

namespace {

constexpr int RaidObjective = 10;
constexpr int HighestBet = 3;
constexpr size_t FewestTargetKinds = 2;
constexpr size_t MostTargetKinds = 3;

// The constructor reads and checks the whole report, and reportAttack builds it before it touches
// the session or the database, so a malformed one changes nothing. `own` receives just three
// members of the body; the others do not reach the attacker's profile through it.
struct Report {
    explicit Report(const Field& body)
        : opponent(body[Keys::ATTRIBUTE_OPP_USER_ID].id()),
          isRaid(body[Keys::isRaid_Atrribute].flag()),
          coinsTaken(body[Keys::Coins_Atrribute].amount()),
          coinsEarned(body[Keys::coinsEarned_Atrribute].amount()),
          placements(Placements::read(body[Keys::profile_Atrribute][Keys::positions_Atrribute])),
          defences(Defences::read(body[Keys::profile_Atrribute][Keys::ATTRIBUTE_defenceData])),
          own(body.only(
              {Keys::ATTRIBUTE_INGAME_GIFTS_COUNT, Keys::ATTRIBUTE_defenceData, Keys::ATTRIBUTE_AnalyticsData})) {}

    /// Damages a Profile or an Offer, and gives the coins that it lost.
    int64_t strike(auto& village) const {
        village.placements.suffer(placements);
        village.defences.suffer(defences);
        // A plain attack takes no coins. A raid takes the reported sum, capped at RaidShare of
        // what this village holds now, so an offer and its real victim can lose different amounts.
        const int64_t lost = isRaid ? platform::saturate(std::min(coinsTaken, village.coins * RaidShare)) : 0;
        village.coins -= static_cast<double>(lost);
        return lost;
    }

    UserId opponent;
    bool isRaid;
    double coinsTaken;
    double coinsEarned;
    std::vector<Placement> placements;
    std::vector<Defence> defences;
    ProfileUpdate own;
};

// Refuses a raid if the offer was raided already or its raidable share is below the minimum for
// the attacker's level. Past that, a village where nothing stands is always raided, since it has
// no targets for a plain attack; for others the dice decide.
bool chooseRaid(Call& call, const Offer& offer, int attackerLevel) {
    const Tuning& tuning = call.site.tuning;
    if (offer.raided || offer.coins * RaidShare < tuning.minRaidCoinsAt(attackerLevel)) return false;
    return offer.placements.standing == 0 || call.dice().chance(tuning.raidChance);
}

/// Empty only for a revenge on a village where nothing stands; the game counts that as done.
Json chooseTargets(const Placements& village, Dice& dice) {
    std::vector<int> kinds;
    for (const Placement& one : village.list()) {
        if (one.stands() && std::ranges::count(kinds, one.type) == 0) kinds.push_back(one.type);
    }
    // Shuffling before the cut makes the choice of kinds random; the later sort affects only the
    // order in the reply.
    dice.shuffle(kinds);
    // With five kinds standing and a roll of 2, two stay. With one kind standing, std::min keeps
    // the size at 1, because a larger resize would add a kind 0 that the village may not have.
    kinds.resize(std::min(kinds.size(), dice.between(FewestTargetKinds, MostTargetKinds)));
    std::ranges::sort(kinds);
    Json targets = Json::array();
    for (const int kind : kinds) targets.push(kind);
    return targets;
}

// Base64 turns the binary output of bzip2 into text that fits in a JSON string.
std::string packed(const std::string& text) {
    return platform::toBase64(platform::bzip2Compress(text));
}

// The games apply both lists by position, so they go out whole and in stored order.
void pushAttack(Call& call, const Profile& attacker, const Profile& victim, bool isRaid, int64_t coinsLost) {
    const Json who = attacker.json(call.site);
    // The part common to both messages. Positions and defences must show the victim after the
    // strike, so the damage has to be applied before this call.
    const Json news = Json::object({
        {Keys::ATTRIBUTE_name, attacker.name},
        {Keys::ATTRIBUTE_picUrl, who[Keys::ATTRIBUTE_picUrl]},
        {Keys::ATTRIBUTE_avtar, attacker.avatar},
        {Keys::positions_Atrribute, packed(victim.placements.text)},
        {Keys::ATTRIBUTE_defenceData, packed(victim.defences.text)},
        {Keys::isRaid_Atrribute, isRaid},
        {Keys::Coins_Atrribute, coinsLost},
    });
    // Works on a copy, because set changes its object and the watchers' message below starts from
    // the plain news.
    pushTo(call, victim.id,
           Json(news)
               .set(Keys::ATTRIBUTE_type, PushTypes::AboutPlayer)
               .set(Keys::ATTRIBUTE_UrXP, victim.level)
               .set(Keys::ATTRIBUTE_USER_ID, attacker.id));

    // Here the roles turn round: USER_ID names the victim, and the attacker moves to OPP_USER_ID.
    Json forWatchers = news;
    forWatchers.set(Keys::ATTRIBUTE_type, PushTypes::AboutOpponent).set(Keys::ATTRIBUTE_opponentXP, victim.level);
    forWatchers.set(Keys::ATTRIBUTE_USER_ID, victim.id).set(Keys::ATTRIBUTE_OPP_USER_ID, attacker.id);
    for (const UserId watcher : watchersOf(call, victim.id)) {
        if (watcher != attacker.id) pushTo(call, watcher, forWatchers);
    }
}

}  // namespace

Json getObjective(Call& call) {
    const UserId opponent = call.body[Keys::ATTRIBUTE_OPP_USER_ID].id();
    const int cost = call.body[Keys::ATTRIBUTE_supplyCount].integer(1, HighestBet);
    Session session = Session::ofOwner(call);
    // Comes before any charge or roll, so a repeated request pays once and cannot roll for another
    // objective.
    if (const auto earlier = session.repeatOf(call, Session::Receipt::Objective)) return *earlier;

    Database& db = call.db();
    Offer offer = Offer::require(db, session.player.id, opponent);
    // Buildings follow the real village, but coins only go down: an offer of 5000 stays at 5000 if
    // the victim now has 8000, and becomes 3000 if they have 3000. Without a victim the stored
    // offer is used as it is.
    if (const auto victim = offer.victim(db)) {
        offer.placements = victim->placements;
        offer.defences = victim->defences;
        offer.coins = std::min(offer.coins, victim->coins);
    }
    // getNewOpponent reads this flag to avoid offering the same opponent straight after an attack.
    offer.attacked = true;
    offer.save(db);

    // The game has checked its own balance, which may be ahead of ours.
    session.player.energies = std::max(session.player.energies - cost, 0.0);
    session.player.save(db);

    const bool isRaid = chooseRaid(call, offer, session.player.level);
    // reportAttack looks for this very session, opponent and kind of attack, so the game cannot
    // report a raid where a plain attack was rolled.
    db.run("REPLACE INTO open_attacks VALUES (?, ?, ?)", session.id, opponent, isRaid);
    const Json reply = Json::object({
        {Keys::ATTRIBUTE_objective,
         isRaid ? Json::array({RaidObjective}) : chooseTargets(offer.placements, call.dice())},
        {Keys::positions_Atrribute, offer.placements.json()},
        {Keys::ATTRIBUTE_defenceData, offer.defences.only(Defence::InAction).json()},
    });
    session.remember(call, Session::Receipt::Objective, reply);
    // With this receipt gone, the next buyNewOpponent counts as a new purchase and not as a
    // repeat.
    session.forget(call, Session::Receipt::Refresh);
    return reply;
}

Json reportAttack(Call& call) {
    const Report report(call.body);
    Session session = Session::ofOwner(call);
    Database& db = call.db();
    if (!db.find("SELECT 1 FROM open_attacks WHERE session = ? AND opponent = ? AND is_raid = ?", session.id,
                 report.opponent, report.isRaid)) {
        // The attack may be closed because this same report was handled before. The empty result
        // then makes dispatch answer "OK", with nothing paid again.
        if (session.repeatOf(call, Session::Receipt::Report)) return {};
        throw ApiError(Status::Conflict, "no such attack is open");
    }
    // Closing the attack before paying is what makes a second copy of the report fail the search
    // above.
    db.run("DELETE FROM open_attacks WHERE session = ?", session.id);
    session.forget(call, Session::Receipt::Objective);
    session.remember(call, Session::Receipt::Report, Json::object());

    Profile& attacker = session.player;
    report.own.applyTo(attacker);
    attacker.coins = std::min<double>(attacker.coins + report.coinsEarned, Field::MaxWhole);
    attacker.save(db);

    auto offer = Offer::find(db, attacker.id, report.opponent);
    // Newer offers may have pushed this one out. The attacker keeps the pay, and only the damage
    // is dropped.
    if (!offer) return {};
    report.strike(*offer);
    offer->raided |= report.isRaid;
    offer->save(db);

    // A generated village has no profile and ends here. For a real player the strike is repeated
    // on live data, and that loss is the one logged and pushed.
    if (auto victim = offer->victim(db)) {
        const int64_t coinsLost = report.strike(*victim);
        victim->save(db);
        logAttack(call, victim->id, attacker, report.isRaid, coinsLost);
        pushAttack(call, attacker, *victim, report.isRaid, coinsLost);
    }
    return {};
}

}  // namespace zephrun::server

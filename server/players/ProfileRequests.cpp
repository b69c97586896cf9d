#include "server/players/ProfileRequests.h"

#include <algorithm>

#include "protocol/ReplyKeys.h"
#include "server/api/Call.h"
#include "server/battle/AttackLog.h"
#include "server/battle/Offer.h"
#include "server/battle/Opponents.h"
#include "server/players/ProfileUpdate.h"
#include "server/players/Session.h"
#include "server/services/Accounts.h"
#include "server/services/Push.h"

namespace zephrun::server {

namespace {

/// Whether the device holds the profile, or the body shows the access token of its account.
bool mayOpen(Call& call, int64_t device, const Profile& profile, const Field& body) {
    return deviceHolds(call.db(), device, profile.id) ||
           accountOfToken(call, body[Keys::ATTRIBUTE_ACCESS_TOKEN].optionalText()) == profile.account;
}

/// The profile for a game that knows of none: its account's, the one whose reply got lost, or a new one.
Profile profileForNewcomer(Call& call, int64_t device, const Field& extra) {
    Database& db = call.db();
    const ProfileUpdate details(extra);
    const auto account = details.provenAccount(call, 0);
    if (const auto owned = account ? Profile::ofAccount(db, *account) : std::nullopt)
        return Profile::load(db, *owned).value();

    auto profile = Profile::load(db, db.find("SELECT player FROM devices WHERE id = ?", device).value());
    if (!profile || (account && profile->account)) {
        profile = Profile::create(call);
        details.applyTo(*profile);
        profile->save(db);
    }
    if (account) profile->linkAccount(db, *account);
    return *profile;
}

/// The profile with its level's prices and an opponent, all in one object.
Json restoredView(Call& call, const Profile& profile) {
    Json view = profile.ownView(call);
    const Json economy = call.site.tuning.economyAt(profile.level);
    for (const auto& [key, value] : economy.members()) view.set(key, value);
    return view.set(Keys::ATTRIBUTE_opponenetProfile, offerOpponent(call, profile, NoUser));
}

bool isFinished(const Placements& village) {
    return std::ranges::count_if(village.list(), &Placement::isBuilding) >= BuildingKinds * BuildingsPerKind;
}

}  // namespace

Json startGame(Call& call) {
    const Field extra = call.body[Keys::ATTRIBUTE_extraParams];
    const int64_t device = deviceOfToken(call, extra[Keys::ATTRIBUTE_Android_Notification_Id].text());
    const auto named = Profile::load(call.db(), call.body[Keys::ATTRIBUTE_USER_ID].id());
    if (named && !mayOpen(call, device, *named, extra))
        return errorBody(ReplyKeys::CodeProfileNotHeld, "not your profile");
    const Profile profile = named ? *named : profileForNewcomer(call, device, extra);
    Session::open(call, device, profile.id);
    // This reply holds the outcome of every attack so far; a late report would take its coins again.
    dropMessages(call.db(), device);

    const Tuning& tuning = call.site.tuning;
    return tuning.economyAt(profile.level)
        .set(Keys::profile_Atrribute, profile.ownView(call))
        .set(Keys::ATTRIBUTE_opponenetProfile, offerOpponent(call, profile, NoUser))
        .set(Keys::ATTRIBUTE_Config, Json(tuning.config).set("AssetHashSet", call.site.maps.hashes()))
        .set(Keys::ATTRIBUTE_Country, tuning.country)
        .set(Keys::ATTRIBUTE_time, call.now);
}

Json levelUp(Call& call) {
    const ProfileUpdate counters(call.body.only({Keys::ATTRIBUTE_AnalyticsData}));
    Session session = Session::ofOwner(call);
    Profile& player = session.player;
    // Damage does not count: an attack may land while the level-up popup is open.
    if (isFinished(player.placements) && player.level < call.site.tuning.lastLevel) {
        counters.applyTo(player);
        ++player.level;
        player.placements = {};
        player.defences = player.defences.only(Defence::InStock);
        player.save(call.db());
        session.remember(call, Session::Receipt::LevelUp, Json::object());
    } else if (!session.repeatOf(call, Session::Receipt::LevelUp)) {
        throw ApiError(Status::Conflict, "no level is open");
    }
    Json view = player.ownView(call);
    // The game does not report every gift box that it buys or opens, so its own count is the better one.
    view.erase(Keys::ATTRIBUTE_INGAME_GIFTS_COUNT);
    return call.site.tuning.economyAt(player.level).set(Keys::profile_Atrribute, view);
}

Json getProfile(Call& call) {
    const Field wanted = call.body[Keys::ATTRIBUTE_USER_ID];
    const Session session = Session::of(call);
    const auto profile = Profile::load(call.db(), wanted.id());
    if (!profile) return errorBody(ReplyKeys::CodeNoSuchUser, "no such user");

    // A revenge names the player by number, a restore by text.
    if (hasAttacked(call.db(), profile->id, session.player.id) && wanted.json().isNumber()) {
        Offer::make(call.db(), session.player.id, *profile);
        return Json::object({{Keys::Data_ATTRIBUTE, profile->opponentView(call.site)}});
    }
    if (!mayOpen(call, session.device, *profile, call.body)) throw ApiError(Status::Forbidden, "not your profile");
    Session::open(call, session.device, profile->id);
    return Json::object({{Keys::Data_ATTRIBUTE, restoredView(call, *profile)}});
}

Json deleteProfile(Call& call) {
    const Session session = Session::of(call);
    const auto profile = Profile::load(call.db(), call.body[Keys::ATTRIBUTE_USER_ID].id());
    if (!profile) return {};
    if (!mayOpen(call, session.device, *profile, call.body)) throw ApiError(Status::Forbidden, "not your profile");
    call.db().run("DELETE FROM profiles WHERE id = ?", profile->id);
    return {};
}

Json getTimeAndCountry(Call& call) {
    return Json::object({{"Time", call.now}, {Keys::ATTRIBUTE_Country, call.site.tuning.country}});
}

}  // namespace zephrun::server

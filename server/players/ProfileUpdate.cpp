/*
 * Reads the changes in a request body into optional values, and applies those that are present to
 * a profile. In updateProfile the body is parsed before the session is looked up, then a newly
 * named account is proved and linked, and finally the changes are applied and saved. Starting a
 * game and levelling up use the same class for their own bodies.
 */
#include "server/players/ProfileUpdate.h"

#include "protocol/ReplyKeys.h"
#include "server/api/Call.h"
#include "server/players/Session.h"
#include "server/services/Accounts.h"

namespace zephrun::server {

namespace {

// 16384, for each blob by itself.
constexpr size_t MaxBlob = 16 << 10;

Json flag(const Field& field) {
    return field.flag();
}
Json count(const Field& field) {
    return field.whole();
}
Json moment(const Field& field) {
    return field.whole(-1);
}
Json blob(const Field& field) {
    return field.text(MaxBlob);
}

// Pairs a key with the function that checks its value. One more entry in the table below is enough
// to keep another member, since the profile stores them together as one JSON text and ownView
// sends them all.
struct KeptMember {
    const char* key;
    Json (*read)(const Field&);
};

constexpr KeptMember KeptMembers[] = {
    {Keys::ATTRIBUTE_AnalyticsData, blob},       {Keys::ATTRIBUTE_GiftsSentData, blob},
    {Keys::ATTRIBUTE_INGAME_GIFTS_COUNT, count}, {Keys::ATTRIBUTE_FtueIndex, count},
    {Keys::ATTRIBUTE_FtueComplete, flag},        {Keys::ATTRIBUTE_NotifyMe, flag},
    {Keys::ATTRIBUTE_NotifyMeGeneral, flag},     {Keys::ATTRIBUTE_InviteRewardGiven, flag},
    {Keys::LastEnergiesRewardedTIme, moment},    {Keys::LastDailyBonus, moment},
};

}  // namespace

// An absent member leaves its optional empty, which differs from a zero: coins of 0 empty the
// purse, while a body without coins leaves it alone.
ProfileUpdate::ProfileUpdate(const Field& body)
    : socialId_(body[Keys::ATTRIBUTE_fb_id].optionalText()),
      accessToken_(body[Keys::ATTRIBUTE_ACCESS_TOKEN].optionalText()) {
    if (const Field field = body[Keys::ATTRIBUTE_name]) name_ = field.text();
    if (const Field field = body[Keys::ATTRIBUTE_avtar])
        avatar_ = field.integer(Identity::NoAvatar, Identity::AccountAvatar);
    if (const Field field = body[Keys::Coins_Atrribute]) coins_ = field.amount();
    if (const Field field = body[Keys::Energies_Atrribute]) energies_ = field.amount();
    if (const Field field = body[Keys::ATTRIBUTE_doNotAttack]) doNotAttack_ = field.flag();
    if (const Field field = body[Keys::purchaseTime_Atrribute]) shieldedUntil_ = field.whole();
    // Reading and rewriting the list counts the standing buildings here, so the number does not
    // depend on what the game says.
    if (const Field field = body[Keys::positions_Atrribute]) placements_ = Placements::of(Placements::read(field));
    if (const Field field = body[Keys::ATTRIBUTE_defenceData]) defences_ = Defences::of(field);
    for (const auto& [key, read] : KeptMembers) {
        if (const Field field = body[key]) kept_.set(key, read(field));
    }
}

// Values replace the old ones and are not added to them: coins of 50 make 50, whatever was there.
// The kept members are merged key by key, so those that the body omits survive.
void ProfileUpdate::applyTo(Profile& profile) const {
    if (name_) profile.name = *name_;
    if (avatar_) profile.avatar = *avatar_;
    if (coins_) profile.coins = *coins_;
    if (energies_) profile.energies = *energies_;
    if (doNotAttack_) profile.doNotAttack = *doNotAttack_;
    if (shieldedUntil_) profile.shieldedUntil = *shieldedUntil_;
    if (placements_) profile.placements = *placements_;
    if (defences_) profile.defences = *defences_;
    for (const auto& [key, value] : kept_.members()) profile.kept.set(key, value);
}

// A known account of 0 means none, so a named account must then be proved. With 42 known, "42"
// yields nothing and needs no token, while "43" yields 43 if the token belongs to it and throws
// otherwise.
std::optional<int64_t> ProfileUpdate::provenAccount(Call& call, int64_t known) const {
    if (socialId_.empty() || (known && socialId_ == std::to_string(known))) return std::nullopt;
    const auto account = accountOfToken(call, accessToken_);
    if (!account || std::to_string(*account) != socialId_) {
        throw ApiError(Status::Unauthorized, "the access token is not that account's");
    }
    return account;
}

Json updateProfile(Call& call) {
    const ProfileUpdate update(call.body);
    Session session = Session::ofOwner(call);
    if (const auto account = update.provenAccount(call, session.player.account)) {
        // In this case nothing else from the body is applied, and the session stays with its
        // present player.
        if (const auto owner = Profile::ofAccount(call.db(), *account)) {
            // The player now chooses between restoring that profile and deleting it.
            letDeviceHold(call.db(), session.device, *owner);
            return errorBody(ReplyKeys::CodeAccountHasProfile, "the account has a profile already")
                .set(ReplyKeys::UserIdFound, std::to_string(*owner));
        }
        // Needs a write of its own, because save leaves the account out.
        session.player.linkAccount(call.db(), *account);
    }
    update.applyTo(session.player);
    session.player.save(call.db());
    // Without its receipt, a later report with the very same body is no longer taken for a repeat
    // of the earlier one.
    if (update.mayEndAttack()) session.forget(call, Session::Receipt::Objective);
    return {};
}

}  // namespace zephrun::server

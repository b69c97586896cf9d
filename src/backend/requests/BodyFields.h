#pragma once

#include <functional>

#include "backend/requests/ExtraData.h"

namespace zephrun {

/// Writes one key, or a few that belong together, into a request's body.
using BodyField = std::function<void(Json& body, const ExtraData& extra)>;

/// The pieces of which the bodies are made.
namespace BodyFields {

BodyField constant(const char* key, Json value);
BodyField group(std::vector<BodyField> fields);
/// Leaves the field out while its text is empty.
BodyField unlessEmpty(BodyField field);

/// Who asks.
extern const BodyField appId, secretKey, mode, userId;
/// The player's record.
extern const BodyField name, shownName, picUrl, socialId, avatar, level, stars, coins, energies, giftBoxes, positions,
    standingCount, defences, inviteRewardGiven, notificationSwitches, countryFilter, sentGifts, tutorial, doNotAttack;
/// What keeps the counters and timers across devices.
extern const BodyField counters, lastSavedTime, lastDailyBonus;
/// The access token: the profile's, or the social network's own while somebody is signed in.
extern const BodyField storedToken, freshToken;
extern const BodyField pushToken, startUpParameters;
/// The profile that already has the player's social account.
extern const BodyField foundUserId;
/// The attack. Writing `stake` ends a revenge, and writing the `loot` of a raid marks the opponent as raided.
extern const BodyField opponentId, watchedOpponent, stake, loot, attackedVillage;
/// From the extra data. `giftNotice` throws std::invalid_argument when it lacks its receiver.
extern const BodyField extraValues, purchaseTime, repairedVillage, attackerId, gift, giftIds, giftNotice;

}  // namespace BodyFields
}  // namespace zephrun

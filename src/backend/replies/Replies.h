#pragma once

#include "backend/requests/ExtraData.h"
#include "backend/requests/HTTP_STATE.h"
#include "backend/requests/HttpRequestCallback.h"

namespace zephrun {

/// A successful reply, with what travelled beside its request.
struct Reply {
    const Json& json;
    const ExtraData& extra;
    const Receiver& receiver;
};

/// What each kind's successful reply sets in motion.
namespace Replies {

/// False when the reply lacks the profile that it is about; reading it would wipe a record.
bool isComplete(HTTP_STATE kind, const Json& reply);
void handle(HTTP_STATE kind, const Reply& reply);

// The start-up chain
void startUp(const Reply& reply);
void inviterRewarded(const Reply& reply);
void firstGiftsArrived(const Reply& reply);

// Friends and gifts
void giftSent(const Reply& reply);
void giftsArrived(const Reply& reply);
void giftsCollected(const Reply& reply);
void friendsArrived(const Reply& reply);
void accountConnected(const Reply& reply);
void sendGiftNotice(const Json& receiverId, const Json& giftId);

// The village and the attack
void levelledUp(const Reply& reply);
void objectiveArrived(const Reply& reply);
void opponentArrived(const Reply& reply);
void opponentRefreshed(const Reply& reply);
void revengeArrived(const Reply& reply);
void coinsSaved(const Reply& reply);
void buildingsRepaired(const Reply& reply);
void defencesSaved(const Reply& reply);
void tutorialSaved(const Reply& reply);
void timeArrived(const Reply& reply);

}  // namespace Replies
}  // namespace zephrun

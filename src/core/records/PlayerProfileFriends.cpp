/*
 * Manages the player's invitations, received gifts and friends, which are static lists shared by
 * the whole game. Gifts enter through setGiftsReceieved, are looked up by kind and sender for
 * display and badges, and leave through consumeGifts. That last step turns the gifts into a
 * GiftValue, credits it, starts the flying sprites and queues a request about the new balances. A
 * new friends list replaces the old one and its listener is told.
 */
#include "backend/requests/HttpRequestHandler.h"
#include "core/effects/CoinAdder.h"
#include "core/mainscreen/UIHandler.h"
#include "core/records/PlayerProfile.h"
#include "core/util/Util.h"
#include "platform/data/Log.h"
#include "protocol/KelpoApiConstants.h"
#include "services/analytics/CustomAnalytics.h"

namespace zephrun {

namespace {

std::vector<GiftsRecievedData> giftsFrom(std::string_view fbid, int kind) {
    // Works on a copy, so erasing here leaves the shared list whole, and callers may change what
    // they get.
    std::vector<GiftsRecievedData> gifts = PlayerProfile::giftsRecieved;
    std::erase_if(gifts, [&](const auto& gift) { return gift.GiftId() != kind || gift.FbId() != fbid; });
    return gifts;
}

int countGifts(int kind) {
    return static_cast<int>(std::ranges::count(PlayerProfile::giftsRecieved, kind, &GiftsRecievedData::GiftId));
}

// The result points into giftsRecieved and is invalid after an erase or an insertion there, so
// look the gift up again after either.
auto findGift(int giftAutoId) {
    return std::ranges::find(PlayerProfile::giftsRecieved, giftAutoId, &GiftsRecievedData::GiftAutoId);
}

/// What some gifts are worth.
struct GiftValue {
    int64_t coins = 0;
    int64_t energies = 0;
    int64_t inviteEnergies = 0;

    void add(int kind) {
        switch (kind) {
            case GiftsSentData::Gift_Coins: coins += PlayerProfile::coinsGiftCount; break;
            case GiftsSentData::Gift_Energies: energies += PlayerProfile::energyGiftCount; break;
            // Kinds other than plain coins and energies count as an invitation reward. With the
            // starting configuration, two coin gifts and one of these give 500 coins and 15 invite
            // energies.
            default: inviteEnergies += PlayerProfile::InviteReward;
        }
    }
};

void credit(const GiftValue& value) {
    PlayerProfile& player = PlayerProfile::getInstace();
    CustomAnalytics& analytics = CustomAnalytics::Instance();
    if (value.coins > 0) {
        UIHandler::Instance().evaluateCoins(static_cast<double>(value.coins), true, "RecieveGift");
        analytics.reciveGift("Coins");
    }
    if (value.energies > 0) {
        player.addEnergy(value.energies, "RecieveGift");
        analytics.reciveGift("Energy");
    }
    // Kept apart from the gift energies because addEnergy reports them under another source.
    if (value.inviteEnergies > 0) {
        analytics.reciveGift("Energy");
        player.addEnergy(value.inviteEnergies, "InviteAccepted");
    }
}

void flyFromCentre(int64_t sprites, EffectType effect) {
    constexpr int64_t MostSprites = 200;
    // Limits the animation, not the credit: 350 energies fly as 200 sprites. Taking the minimum
    // before the cast also keeps a large 64-bit count within an int.
    CoinAdder::Instance().flyFromCentre(static_cast<int>(std::min(sprites, MostSprites)), effect);
}

}  // namespace

void PlayerProfile::addInvite(const FBInvitationData& invitation) {
    Log::debug("addInvite data {}", invitation.FromUserId());
    appInvites.push_back(invitation);
}

std::optional<FBInvitationData> PlayerProfile::getAppInviteData() {
    const auto found = std::ranges::find(appInvites, FBInvitationData::Type_App_Invite, &FBInvitationData::Type);
    if (inviteRewardGiven || found == appInvites.end()) return std::nullopt;
    // The invitation has to be moved out before the erase, which destroys the element. Since it
    // leaves the list, a second call yields the next one.
    FBInvitationData invitation = std::move(*found);
    appInvites.erase(found);
    return invitation;
}

void PlayerProfile::setGiftsReceieved(const Json& gifts, bool clear) {
    if (clear) giftsRecieved.clear();
    for (const Json& gift : gifts.items()) {
        // Gifts added earlier in this loop are searched too, so an id repeated within one reply is
        // stored once. A gift already held keeps its old data.
        if (findGift(gift[KelpoApiConstants::ATTRIBUTE_giftAutoId].asInt()) == giftsRecieved.end()) {
            giftsRecieved.emplace_back().setJson(gift);
        }
    }
}

std::vector<GiftsRecievedData> PlayerProfile::isCoinsRecieved(std::string_view fbid) {
    return giftsFrom(fbid, GiftsSentData::Gift_Coins);
}

std::vector<GiftsRecievedData> PlayerProfile::isEnergyRecieved(std::string_view fbid) {
    return giftsFrom(fbid, GiftsSentData::Gift_Energies);
}

std::optional<GiftsRecievedData> PlayerProfile::getInviteReturnGiftRecievedData() {
    const auto found =
        std::ranges::find(giftsRecieved, GiftsSentData::Gift_Return_Gift_Energies, &GiftsRecievedData::GiftId);
    return found == giftsRecieved.end() ? std::nullopt : std::optional(*found);
}

int PlayerProfile::getGiftsCoinsRecievedCount() {
    return countGifts(GiftsSentData::Gift_Coins);
}

int PlayerProfile::getGiftsEnergyRecievedCount() {
    return countGifts(GiftsSentData::Gift_Energies);
}

int PlayerProfile::getGiftsRecievedCount() {
    // Three unseen coin gifts and two energy gifts on a visited tab give 3. Invitation return
    // gifts are not part of this count.
    return (visitedcoinsGiftRecived ? 0 : getGiftsCoinsRecievedCount()) +
           (visitedenergiesGiftRecived ? 0 : getGiftsEnergyRecievedCount());
}

void PlayerProfile::consumeGifts(const Json& giftAutoIds) {
    // Anything but an array ends here, with no credit and no request.
    if (!giftAutoIds.isArray()) return;
    GiftValue value;
    for (const Json& id : giftAutoIds.items()) {
        // The kinds are read while the gifts are still listed, since the next loop erases them.
        // Ids that match no gift are passed over.
        if (const auto gift = findGift(id.asInt()); gift != giftsRecieved.end()) value.add(gift->GiftId());
    }
    for (const Json& id : giftAutoIds.items()) {
        if (const auto gift = findGift(id.asInt()); gift != giftsRecieved.end()) giftsRecieved.erase(gift);
    }

    credit(value);
    if (value.coins > 0) {
        flyFromCentre(Util::getCoinsCount(static_cast<double>(value.coins)), EffectType::TYPE_COIN_MAIN_MENU);
    }
    // Only gift energies fly; those from invitations are credited without sprites.
    if (value.energies > 0) flyFromCentre(value.energies, EffectType::TYPE_MAINMENU_ENERGIES);
    // Queued last, after the credit, and also when no id matched a gift.
    HttpRequestHandler::Instance().addHttpRequest(HTTP_STATE::UPDATE_ENERGIES_COINS);
}

void PlayerProfile::setFriends(std::vector<FB_FREIND> list) {
    // The list is replaced before the listener is told, so a listener that reads `friends` finds
    // the new one.
    friends = std::move(list);
    friendsFetchCallback.tell();
}

bool PlayerProfile::isFreind(int64_t userID) {
    return std::ranges::find(friends, userID, &FB_FREIND::userID) != friends.end();
}

}  // namespace zephrun

/*
 * Signs the player in to the social network, refreshes the token of a returning player and posts
 * links to the feed. A sign-in or refresh that succeeds goes through takeIdentity, which copies
 * the token, id and picture address into PlayerProfile, while isLoggedIn asks the network for its
 * own token. Answers arrive in callbacks. Both login calls share signIn and differ in what follows
 * it; a refresh ends in onRefreshed, which goes on with the start-up, reports a failure or waits
 * for the network.
 */
#include "services/social/FacebookManager.h"

#include "backend/errors/ConnectionErrorPopup.h"
#include "backend/requests/HttpRequestHandler.h"
#include "core/mainscreen/UIHandler.h"
#include "core/records/PlayerProfile.h"
#include "core/startup/LoadingGame.h"
#include "core/text/StringConstants.h"
#include "core/util/Util.h"
#include "platform/data/Log.h"
#include "platform/device/Device.h"
#include "protocol/ServicePaths.h"
#include "sdk/Settings.h"
#include "services/analytics/CustomAnalytics.h"
#include "services/push/FCMHandler.h"

namespace zephrun {

namespace {

constexpr int MaxFailedRefreshes = 3;
constexpr std::string_view LinkType = "AppInvite";

sdk::Social& network() {
    return sdk::Social::get();
}

void takeIdentity(const sdk::Social::Login& login) {
    PlayerProfile& player = PlayerProfile::getInstace();
    player.setAccessToken(login.accessToken);
    player.setFB_ID(login.userId);
    player.setPicUrl(Settings::current().graphUrl + login.userId + ServicePaths::Picture + "?type=large");
}

/// Signs in and fills the profile; a name that cannot be fetched stays as it was.
void signIn(std::function<void()> signedIn, std::function<void()> failed) {
    // The callbacks are captured by copy because the answer can come after this call has returned.
    // A failed sign-in leaves before takeIdentity, so the profile keeps its old token, id and
    // avatar.
    network().signIn({"public_profile", "email", "user_friends"}, [signedIn, failed](const sdk::Social::Login& login) {
        if (!login.succeeded) return failed();
        takeIdentity(login);
        PlayerProfile::getInstace().setSelectedAvtar(AVTAR_ID::AVTAR_FB);
        // signedIn waits for the answer about the name, so whatever it starts or sends finds the
        // identity and avatar already set.
        network().fetchFirstName([signedIn](std::optional<std::string> name) {
            if (name) PlayerProfile::getInstace().setName(*name);
            signedIn();
        });
    });
}

void goOnWithStartUp() {
    FCMHandler::Instance().CustomStart();
}

void postToFeed(const std::string& link, const std::string& caption, const std::string& description) {
    // The invitation is counted only when the network confirms the post, and posts from brag count
    // as well as those from appRequest.
    network().post({link, FCMHandler::SHARE_TITLE, caption, description}, [](bool posted) {
        if (posted) CustomAnalytics::Instance().FriendInviteSent();
    });
}

}  // namespace

void FacebookManager::onCreate() {
    network().initialise();
}

bool FacebookManager::isLoggedIn() {
    return !currentAccessToken().empty();
}

std::string FacebookManager::currentAccessToken() {
    return network().accessToken();
}

void FacebookManager::CallFBLogin() {
    signIn(goOnWithStartUp, [] { LoadingGame::Instance().facebookLoginFailed(false); });
}

void FacebookManager::CallFBLoginFromIngame() {
    const auto tellBackEnd = [] {
        HttpRequestHandler::Instance().addHttpRequest(HTTP_STATE::UPDATE_PROFILE_INGAME);
        UIHandler::Instance().setMainMenuData();
    };
    signIn(tellBackEnd, [] {});
}

void FacebookManager::tryRefreshingAgain() {
    // Without a token there is nothing to refresh on a first try. After that try the flag lets the
    // call through, so that a retry reaches the network check below.
    if (!isTriedRefreshing && !isLoggedIn()) return;
    const bool isRetry = std::exchange(isTriedRefreshing, !isTriedRefreshing);
    if (isRetry && !Util::isNetoworkEnabled()) return waitForNetwork();
    // The answer is dropped if the manager is gone or the player has signed out in the meantime,
    // so a late refresh cannot fill the profile again.
    network().refresh([self = Ref(this)](const sdk::Social::Login& result) {
        if (self && isLoggedIn()) self->onRefreshed(result);
    });
}

// Only a refusal by the server counts as a failure. With a limit of 3, refusals one and two are
// reported to LoadingGame and end here; the third signs out, clears the count and goes on with the
// start-up, as a success does.
void FacebookManager::onRefreshed(const sdk::Social::Login& result) {
    if (result.unanswered) return waitForNetwork();
    if (result.succeeded) {
        takeIdentity(result);
    } else if (++failedRefreshes_ < MaxFailedRefreshes) {
        return LoadingGame::Instance().facebookLoginFailed(true);
    } else {
        Log::warning("The sign-in could not be refreshed; going on signed out");
        CallFBLogout();
    }
    failedRefreshes_ = 0;
    goOnWithStartUp();
}

// Being offline, or a server that cannot be reached, says nothing against the token.
void FacebookManager::waitForNetwork() {
    // Refused twice, then offline, then refused again gives a count of 1, so the player stays
    // signed in.
    failedRefreshes_ = 0;
    ConnectionErrorPopup::HappenedDuringRefresh = true;
    ConnectionErrorPopup::Instance().enablePopUP(true, CONNECTION_ERROR_TYPE::NETWOEK_ERROR);
}

void FacebookManager::CallFBLogout() {
    network().signOut();
}

void FacebookManager::appRequest() {
    postToFeed(FCMHandler::getCustomInviteUri(FCMHandler::invitePayload(), LinkType), FCMHandler::SHARE_TITLE,
               FCMHandler::SHARE_MSG);
}

// A level takes precedence over the attack: brag(4, true) posts level 4, and isRaid is read only
// when levelUp is -1.
void FacebookManager::brag(int levelUp, bool isRaid) {
    const std::string payload = FCMHandler::invitePayload();
    if (levelUp != -1) {
        postToFeed(FCMHandler::getCustomLevelUPUri(payload, LinkType),
                   Util::AppendString({FCMHandler::LEVEL_UP_LINK_TITLE, " ", StringConstants::getVillageString(levelUp),
                                       " ", FCMHandler::LEVEL_UP_Village}),
                   FCMHandler::LEVELUP_LINK_CAPTION);
    } else if (isRaid) {
        postToFeed(FCMHandler::getCustomRaidUri(payload, LinkType), FCMHandler::RAID_LINK_TITLE,
                   FCMHandler::Attack_LINK_CAPTION);
    } else {
        postToFeed(FCMHandler::getCustomAttackUri(payload, LinkType), FCMHandler::ATTACK_LINK_TITLE,
                   FCMHandler::Attack_LINK_CAPTION);
    }
}

void FacebookManager::callFbLike() {
    Device::openUrl(Settings::current().makerUrl);
}

void FacebookManager::share(const std::string& subject, const std::string& text) {
    network().share(subject, text);
}

}  // namespace zephrun

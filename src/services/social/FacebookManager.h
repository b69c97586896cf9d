#pragma once

#include "core/base/Singleton.h"
#include "sdk/Social.h"

namespace zephrun {

/// Signing in to the social network, and posting to the player's feed.
class FacebookManager : public Singleton<FacebookManager> {
public:
    static bool isLoggedIn();
    /// Empty while nobody is signed in.
    static std::string currentAccessToken();

    /// From the first-login menu; goes on with the start-up.
    void CallFBLogin();
    void CallFBLoginFromIngame();
    /// Refreshes a returning player's token and goes on with the start-up, signed out if the server keeps refusing it.
    void tryRefreshingAgain();
    void CallFBLogout();

    /// Posts an invitation.
    void appRequest();
    /// Posts the level that was reached, or with -1 the last attack or raid.
    void brag(int levelUp, bool isRaid);
    /// Opens the maker's page.
    void callFbLike();
    /// Opens the system's share sheet.
    static void share(const std::string& subject, const std::string& text);

protected:
    void onCreate() override;

private:
    void onRefreshed(const sdk::Social::Login& result);
    /// Holds the start-up at the connection error, whose Retry refreshes again.
    void waitForNetwork();

    bool isTriedRefreshing = false;
    int failedRefreshes_ = 0;
};

}  // namespace zephrun

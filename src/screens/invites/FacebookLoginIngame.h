#pragma once

#include "screens/common/PopupPage.h"

namespace zephrun {

/// Invites a guest to sign in, and lists what that earns.
class FacebookLoginIngame : public Closable<FacebookLoginIngame> {
public:
    static constexpr int64_t FB_LOGIN_COINS = 1'000'000, FB_LOGIN_ENERGIES = 15, FB_LOGIN_GIFTS = 5;

    Ref<Text> TitleText, buttonText, energyGiftText, coinsGiftText, giftGiftText;
    Ref<Text> playwithFriendsText, condiationText, policyText;

    void loginClicked();
    void closeClicked() { close(); }

protected:
    void onShow() override;
};

}  // namespace zephrun

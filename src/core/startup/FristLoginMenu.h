#pragma once

#include "core/base/Runtime.h"

namespace zephrun {

/// Asks a new player to sign in or to play as a guest.
class FristLoginMenu : public Component {
public:
    Ref<Object> popUP;
    Ref<Text> TitleText, MessegeText, guestText, ConnectText, condiationText, policyText, extramesseg;

    void facebookLoginClicked();
    void GuestClicked();
    void openPricayUrl();
    /// Retry, after a guest's start without network.
    void tryReloginGuest();

protected:
    void onEnable() override;

private:
    void hide();
};

}  // namespace zephrun

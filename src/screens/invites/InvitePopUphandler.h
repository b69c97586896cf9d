#pragma once

#include "screens/common/PopupPage.h"

namespace zephrun {

/// Promises energies for every friend who joins, and offers two ways to invite.
class InvitePopUphandler : public Closable<InvitePopUphandler> {
public:
    Ref<Text> TitleText, inviteTextGeneric, inviteTextFacebook, messegetxt, hintText;
    Ref<Text> rewardText, rewardTextGeneric, rewardTextFacebook;
    std::string rewardMessegeColor = "#1c7fd6";
    int Invite_FirendsFontSize = 40;

    void genericInviteClicked();
    void facebookInviteClicked();
    void close() override;

protected:
    void onShow() override;
};

}  // namespace zephrun

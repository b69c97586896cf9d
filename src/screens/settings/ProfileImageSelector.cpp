/*
 * Draws one avatar tile and handles a tap on it. The tick compares the tile's id with the page's
 * shared choice, so setData() must run again after that choice changes. A tap raises the page's
 * selection event, except on the social tile without a login, which swaps the page for the sign-in
 * page.
 */
#include "screens/settings/ProfileImageSelector.h"

#include "core/mainscreen/UIHandler.h"
#include "core/records/PlayerProfile.h"
#include "platform/ui/Image.h"
#include "screens/settings/NameChangerUIHandler.h"
#include "services/social/FacebookManager.h"
#include "village/levels/LoadAllAssets.h"

namespace zephrun {

bool ProfileImageSelector::needsSignIn() const {
    return avtarId == AVTAR_ID::AVTAR_FB && !FacebookManager::isLoggedIn();
}

void ProfileImageSelector::setData() {
    const bool isSocial = avtarId == AVTAR_ID::AVTAR_FB;
    icon->sprite =
        isSocial ? PlayerProfile::getInstace().getFbProfilePic() : LoadAllAssets::Instance().getAvtarImage(avtarId);
    if (fbUI) fbUI->setActive(needsSignIn());
    tick->setActive(avtarId == NameChangerUIHandler::selectedAvtarID);
}

void ProfileImageSelector::select() {
    if (!needsSignIn()) return NameChangerUIHandler::selectAvtarStatic(avtarId);
    UIHandler::Instance().HidePage(PAGE::NameEditPopUP);
    UIHandler::Instance().ShowPage(PAGE::FacebookLoginIngame);
}

}  // namespace zephrun

/*
 * Runs the page where the player edits a name and picks an avatar. A tapped tile raises
 * selectAvtarEvent, the page stores the choice in the shared selectedAvtarID, and the tiles then
 * redraw from it. OnEditNameCompleted() copies the name and the choice to the profile, queues the
 * update request and closes the page.
 */
#include "screens/settings/NameChangerUIHandler.h"

#include "backend/requests/HttpRequestHandler.h"
#include "core/mainscreen/UIHandler.h"
#include "core/records/PlayerProfile.h"
#include "core/text/StringConstants.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "screens/settings/ProfileImageSelector.h"

namespace zephrun {

void NameChangerUIHandler::onShow() {
    using Texts = StringConstants;
    const PlayerProfile& player = PlayerProfile::getInstace();
    selectAvtarEvent.add(*this, [this](AVTAR_ID id) { selectAvtar(id); });
    inputField->setText(player.Name().empty() ? "Annonymous" : player.Name());
    hintText->setText(Texts::char_limit_text);
    TitleText->setText(Texts::Edit_Profile);
    okButtonText->setText(Texts::Confirm);
    chooseProfileText->setText(Texts::Choose_profile_image);
    // Starts from the profile's avatar, which drops a choice left in the static field by an
    // earlier visit that was not confirmed.
    selectAvtar(player.SelectedAvtar());
}

void NameChangerUIHandler::onHide() {
    selectAvtarEvent.remove(*this);
}

void NameChangerUIHandler::selectAvtar(AVTAR_ID id) {
    selectedAvtarID = id;
    updateUi();
}

void NameChangerUIHandler::updateUi() {
    for (const Ref<ProfileImageSelector>& tile : avatars) tile->setData();
}

void NameChangerUIHandler::OnEditStringChanged() {
    nameText->setText(Text::literal(inputField->text()));
}

void NameChangerUIHandler::OnEditNameCompleted() {
    PlayerProfile& player = PlayerProfile::getInstace();
    player.setName(inputField->text());
    player.setSelectedAvtar(selectedAvtarID);
    HttpRequestHandler::Instance().addHttpRequest(HTTP_STATE::UPDATE_PROFILE_NAME);
    UIHandler::Instance().setMainMenuData();
    close();
}

// A successful sign-in counts as confirming: the social picture is chosen and saved together with
// whatever the name field holds.
void NameChangerUIHandler::fbLoginEventSuccessfull(bool success) {
    if (!success) return;
    selectedAvtarID = AVTAR_ID::AVTAR_FB;
    OnEditNameCompleted();
}

}  // namespace zephrun

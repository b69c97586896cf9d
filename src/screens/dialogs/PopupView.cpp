/*
 * Shows the system's dialogs for account trouble, missing ads, leaving the game and rating it. The
 * first three only inform. The exit dialog guards itself with a static flag, and the rating dialog
 * keeps its answer in the preferences, so that one lasts from run to run.
 */
#include "screens/dialogs/PopupView.h"

#include "core/mainscreen/UIHandler.h"
#include "core/text/StringConstants.h"
#include "platform/device/Device.h"
#include "platform/storage/Preferences.h"
#include "sdk/Dialogs.h"
#include "sdk/Settings.h"

namespace zephrun {

namespace {

using Texts = StringConstants;

constexpr std::string_view RatedKey = "RateUs";

// The flag is stored as 1 or 0 and saved at once, without waiting for another save.
void storeRated(bool rated) {
    Preferences::setInt(RatedKey, rated);
    Preferences::save();
}

}  // namespace

void PopupView::UserNotPresent() {
    sdk::Dialogs::get().show("User not present!", "This user account has been deleted", {{"OK", "Ok", {}}});
}

void PopupView::ProfileNotHeld() {
    sdk::Dialogs::get().show(
        "Village locked",
        "This device has lost the key to its village. Connect your account to get it back, or start anew as a guest.",
        {{"OK", Texts::OK, {}}});
}

void PopupView::OpenAdsNotAailableInfo() {
    sdk::Dialogs::get().show(Texts::Ads_Title, Texts::Ads_Messege, {{"OK", Texts::OK, {}}});
}

void PopupView::OpenExitDialogue() {
    // A repeated request while the dialog is open is dropped. Both buttons must clear the flag, or
    // the dialog could not be opened again.
    if (std::exchange(isPopupOpened, true)) return;
    const auto quit = [] {
        UIHandler::CustomOnApplicationQuit();
        isPopupOpened = false;
    };
    const auto stay = [] { isPopupOpened = false; };
    sdk::Dialogs::get().show(Texts::Exit, Texts::Exit_Messege, {{"Yes", Texts::Yes, quit}, {"No", Texts::No, stay}});
}

void PopupView::Rate_Us() {
    // Only a stored 1 silences the question. "Later" stores 0, so the player is asked again on the
    // next call.
    if (Preferences::getInt(RatedKey) == 1) return;
    const auto rate = [] {
        // Stored before the store page is opened, so the choice is kept whatever happens once the
        // player leaves the game.
        storeRated(true);
        Device::openUrl(Settings::current().storeUrl);
    };
    const auto later = [] { storeRated(false); };
    sdk::Dialogs::get().show(Texts::Rate_us_Title, Texts::RateUs_Messege,
                             {{"Rate", Texts::Rate_Us, rate}, {"Later", Texts::Later, later}});
}

}  // namespace zephrun

/*
 * Fills the texts of the sign-in popup when it is shown and starts the Facebook login from its
 * button; the amounts are the constants of the class, and nothing here grants them.
 */
#include "screens/invites/FacebookLoginIngame.h"

#include <fmt/core.h>
#include "core/text/StringConstants.h"
#include "core/util/Util.h"
#include "platform/ui/Text.h"
#include "services/social/FacebookManager.h"

namespace zephrun {

void FacebookLoginIngame::onShow() {
    using Texts = StringConstants;
    // The amount may be a number or ready text, as the coins come already shortened. For 15
    // energies the result is the number, the localised words for free and energies, and two
    // exclamation marks.
    const auto perk = [](const auto& amount, const std::string& unit) {
        return fmt::format("{} {} {}!!", amount, Texts::free, unit);
    };
    TitleText->setText(Texts::Connect_With_facebook);
    energyGiftText->setText(Texts::Get + " " +
                            Util::makeColorText(perk(FB_LOGIN_ENERGIES, Texts::Energies_Localised), "cyan"));
    coinsGiftText->setText(
        Texts::Get + " " +
        Util::makeColorText(perk(Util::getShortCurrencyString(FB_LOGIN_COINS), Texts::Coins_Localised), "yellow"));
    giftGiftText->setText(perk(FB_LOGIN_GIFTS, Texts::giftsTextText));
    playwithFriendsText->setText(Texts::Play_With_your_Friends);
    buttonText->setText(Texts::Connect);
    condiationText->setText(Texts::conditionalMessege);
    policyText->setText(Texts::privacyText + " " + Util::makeHyperLink(Texts::privacyPolicy, Texts::policyUrl));
}

void FacebookLoginIngame::loginClicked() {
    // Closed first, so that the popup does not stay up behind the login.
    close();
    FacebookManager::Instance().CallFBLoginFromIngame();
}

}  // namespace zephrun

/*
 * Opens the shop on a chosen tab and switches between its two contents. The static selectedTab
 * holds the choice, and toggleTab() applies it to the contents and the animator.
 */
#include "screens/shop/ShopUIHandler.h"

#include "core/base/AnimatorConstants.h"
#include "core/mainscreen/UIHandler.h"
#include "core/sound/SoundManager.h"
#include "core/text/StringConstants.h"
#include "platform/motion/Animator.h"
#include "platform/ui/Text.h"

namespace zephrun {

void ShopUIHandler::openTab(SHOP_TAB tab) {
    // Set before the page is shown, because onShow() reads it through toggleTab().
    selectedTab = tab;
    UIHandler::Instance().ShowPage(PAGE::ShopPopup);
}

void ShopUIHandler::onShow() {
    purchaseHint->setText(StringConstants::purhaseHint);
    TitleText->setText(StringConstants::villageShopText);
    setTexts({EnergiesTabText, EnergiesTabText1}, StringConstants::Energies_Localised);
    setTexts({CoinsTabText, CoinsTabText1}, StringConstants::Coins_Localised);
    toggleTab();
}

void ShopUIHandler::changeTab(int tab) {
    SoundManager::Play(SOUND::SOUND_TAP);
    selectedTab = static_cast<SHOP_TAB>(tab);
    toggleTab();
}

void ShopUIHandler::toggleTab() {
    coinsContent->setActive(selectedTab == SHOP_TAB::TAB_COINS);
    energiesContent->setActive(selectedTab != SHOP_TAB::TAB_COINS);
    tabAnimator->setInteger(AnimatorConstants::State, static_cast<int>(selectedTab));
}

void ShopUIHandler::close() {
    // Switching both contents off lets a tab's own disable handling reset its rows, and
    // toggleTab() turns the right one on at the next showing.
    coinsContent->setActive(false);
    energiesContent->setActive(false);
    PopupPage::close();
}

}  // namespace zephrun

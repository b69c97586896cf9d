/*
 * Runs the popup that offers more gifts, and lets a static call close it through an event. The
 * popup listens only from onShow to onHide, so raising the event while it is hidden refreshes the
 * HUD count and closes nothing.
 */
#include "screens/offers/IngameGiftsPopup.h"

#include "attack/hud/InGameHudController.h"
#include "core/text/StringConstants.h"
#include "platform/ui/Text.h"
#include "screens/shop/ShopItemUI.h"

namespace zephrun {

void IngameGiftsPopup::ingameGiftspopupCloseStatic() {
    InGameHudController::updateIngameGiftsCountStatic();
    ingameGiftspopupClose.raise();
}

void IngameGiftsPopup::onShow() {
    titleText->setText(StringConstants::star + StringConstants::Out_of_Gifts + StringConstants::star);
    startRoutine(ShopItemUI::reveal(coinItems, coinshineControllers));
    ingameGiftspopupClose.add(*this, [this] { close(); });
}

void IngameGiftsPopup::onHide() {
    ingameGiftspopupClose.remove(*this);
    hideRows(coinItems);
}

}  // namespace zephrun

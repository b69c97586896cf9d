#pragma once

#include "screens/common/PopupPage.h"

namespace zephrun {

class ShineController;
class ShopItemUI;

/// Offers more gift boxes to a player who has run out of them during an attack.
class IngameGiftsPopup : public Closable<IngameGiftsPopup> {
public:
    static inline Event<> ingameGiftspopupClose;

    Ref<Text> titleText;
    std::vector<Ref<ShopItemUI>> coinItems;
    std::vector<Ref<ShineController>> coinshineControllers;

    /// After a payout: refreshes the HUD's gift count, and closes the popup if it is open.
    static void ingameGiftspopupCloseStatic();

protected:
    void onShow() override;
    void onHide() override;
};

}  // namespace zephrun

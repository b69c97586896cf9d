#pragma once

#include "screens/common/PopupPage.h"
#include "screens/shop/SHOP_TAB.h"

namespace zephrun {

/// The village shop: a tab of energy offers and a tab of coin offers.
class ShopUIHandler : public Closable<ShopUIHandler> {
public:
    static inline SHOP_TAB selectedTab = SHOP_TAB::TAB_ENERGIES;

    Ref<Text> TitleText, EnergiesTabText, EnergiesTabText1, CoinsTabText, CoinsTabText1, purchaseHint;
    Ref<Object> energiesContent, coinsContent;
    Ref<Animator> tabAnimator;

    static void openTab(SHOP_TAB tab);
    void changeTab(int tab);
    void close() override;

protected:
    void onShow() override;

private:
    void toggleTab();
};

}  // namespace zephrun

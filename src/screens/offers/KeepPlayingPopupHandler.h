#pragma once

#include "screens/common/PopupPage.h"
#include "screens/offers/KeepPlayingType.h"

namespace zephrun {

class ShineController;
class ShopItemUI;

/// Turns a shortage of energy or coins into an offer: a video, the shop's packs and, on closing, the friends.
class KeepPlayingPopupHandler : public Closable<KeepPlayingPopupHandler> {
public:
    static inline KeepPlayingType type = KeepPlayingType::ENERGY;

    Ref<Text> titleText, waitText, watchForText;
    Ref<Button> coinVideoButton, enerfyVideoButton;
    Gradient coinsTitleGredient, energiesTitleGredient;
    std::vector<Ref<ShopItemUI>> energyItems, coinItems;
    std::vector<Ref<ShineController>> energyshineControllers, coinshineControllers;

    static void openKeepPlaying(KeepPlayingType shortage);
    void watchVideoClicked();
    void close() override;

protected:
    void onShow() override;
    void onHide() override;
    void onStep() override;
};

}  // namespace zephrun

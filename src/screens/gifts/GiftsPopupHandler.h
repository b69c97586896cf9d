#pragma once

#include "screens/common/PopupPage.h"
#include "screens/gifts/GIFTS_TAB.h"

namespace zephrun {

class GiftTab;

/// Lists the player's friends, to collect their gifts and send some back.
class GiftsPopupHandler : public Closable<GiftsPopupHandler> {
public:
    static inline GIFTS_TAB selectedTab = GIFTS_TAB::TAB_ENERGIES;

    Ref<Text> TitleText, EnergiesTabText, CoinsTabText, EnergiesTabText1, CoinsTabText1;
    Ref<GiftTab> energiesContent, coinsContent;
    Ref<Animator> tabAnimator;
    Ref<Object> energyGiftsNotificationICon, coinsGiftsNotificationICon;

    static GiftsPopupHandler& Instance() { return *instance; }
    static void openTab(GIFTS_TAB tab);
    void changeTab(int tabID);
    /// Refreshes the rows of the selected tab.
    void updateUI();
    /// Sends a gift to every friend on the selected tab who may receive one.
    void sendAll();
    /// Builds the selected tab again from a new list of friends.
    void setFriendsDone();

protected:
    void onAttach() override { instance = this; }
    void onShow() override;
    void onHide() override;

private:
    void toggleTab();
    void hideContents();
    GiftTab& selectedContent() const;

    static inline Ref<GiftsPopupHandler> instance;
};

}  // namespace zephrun

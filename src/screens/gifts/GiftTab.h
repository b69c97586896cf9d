#pragma once

#include "screens/gifts/GiftKind.h"

namespace zephrun {

class GiftItemUI;
class InviteItemUi;

/// One tab of the gifts popup: a row for each friend, for one kind of gift.
class GiftTab : public Component {
public:
    explicit GiftTab(int giftId) : kind{giftId} {}

    const GiftKind kind;
    /// Their number caps the friends shown.
    std::vector<Ref<GiftItemUI>> giftItems;
    Ref<Text> limitText, collectAndSendAll;
    Ref<InviteItemUi> inviteItemUi;

    void updateUI();
    void sendAll();
    /// The sending waits for the reply to the collecting.
    void collectAndSendAllAction();
    void invitePressed();

protected:
    void onEnable() override;
    void onDisable() override;

private:
    /// How many rows show a friend.
    size_t bound_ = 0;
};

class EnergyGiftHandler : public GiftTab {
public:
    EnergyGiftHandler();
};

class CoinsGiftHandler : public GiftTab {
public:
    CoinsGiftHandler();
};

}  // namespace zephrun

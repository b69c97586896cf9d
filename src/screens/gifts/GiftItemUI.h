#pragma once

#include "core/base/Runtime.h"
#include "core/records/FB_FREIND.h"
#include "screens/gifts/GiftKind.h"

namespace zephrun {

/// One friend's row: it collects that friend's gifts of one kind, or sends one.
class GiftItemUI : public Component {
public:
    int giftId = 0;
    Ref<Image> friendPhoto, buttonBg;
    Ref<Text> friendNameText, msg, buttonText;
    Sprite collectBg, sendBg;
    Color collectOutlineColor, sendOutlineColor, disabledoutlineColor;

    void setData(const FB_FREIND& player);
    /// Refreshes the row's look.
    void setButtonBg();
    /// Whether the button acts, as the last refresh decided.
    bool ActiveEnabled() const { return isActionEnabled; }
    /// Nothing waits from this friend, and neither limit stands in the way.
    bool canSendEnergy() const;
    bool canSendCoins() const;
    void buttonAction();

private:
    GiftKind kind() const { return {giftId}; }
    bool canSend(GiftKind gifts) const;
    void sendGift();

    FB_FREIND friend_;
    bool isActionEnabled = true;
};

}  // namespace zephrun

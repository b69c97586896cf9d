#pragma once

#include "screens/common/MessagePage.h"

namespace zephrun {

/// A message with two buttons. Its `page` decides which: too few coins, or whether to restore an older profile.
class NotEnoughCoins : public Closable<NotEnoughCoins, MessagePage> {
public:
    /// The captions of the positive and the negative button.
    Ref<Text> shopText, OkText;

    void BuyClicked();
    void OkClciked();
    void close() override { OkClciked(); }

protected:
    void onShow() override;

private:
    void doActionPostive() const;
    void doActionNegative() const;
};

}  // namespace zephrun

#pragma once

#include "screens/common/PopupPage.h"

namespace zephrun {

class SpinWheel;

/// The page of the daily bonus: one spin of the prize wheel, or the countdown to the next.
class LuckyWheelUI : public Closable<LuckyWheelUI> {
public:
    Ref<SpinWheel> spinWEheel;
    Ref<Object> spinTitle, spinWheel, spinBUtton;
    Ref<Graphic> spinButton;
    Ref<Text> timerText, titleText, spinText;
    Ref<Object> closeButtonImage;

    void spin();
    void close() override;

protected:
    void onShow() override;
    void onHide() override;
    void onStep() override;

private:
    Routine popInParts();
};

}  // namespace zephrun

#pragma once

#include "core/base/Runtime.h"
#include "platform/motion/Ease.h"
#include "screens/wheel/SPIN_ITEM.h"

namespace zephrun {

/// The turning part of the prize wheel: it draws a prize, turns to it and grants it.
class SpinWheel : public Component {
public:
    /// Prize i lies under the pointer when the wheel has turned by i wedges.
    std::vector<SPIN_ITEM> prize;
    std::vector<Ref<Text>> prizeTexts;
    /// One is drawn for each spin.
    std::vector<Ease> animationCurves;
    /// The box that announces the prize.
    Ref<Object> rewardUi;
    Ref<Text> rewardTex;

    bool IsSpinning() const { return spinning; }
    void spin();

protected:
    void onCreate() override { reset(); }
    void onDisable() override;

private:
    /// Draws the defence prizes and labels the wedges.
    void reset();
    Routine SpinTheWheel(Seconds time, float target);
    /// Pops the prize box in.
    Routine scale();
    void rewardUiComplete();
    void spinComplete();

    bool spinning = false;
    /// A prize is drawn, and its grant is not yet on its way.
    bool prizeOwed_ = false;
    float anglePerItem = 0;
    int itemNumber = 0;
};

}  // namespace zephrun

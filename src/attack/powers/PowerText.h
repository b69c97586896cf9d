#pragma once

#include "attack/powers/InGameGiftReward.h"

namespace zephrun {

/// A gift's icon. Once shown, it jumps to the gift panel and waits there for its turn.
class PowerText : public Component {
public:
    Ref<Animator> powerIconAnimator;

    void setData(Object& jumpToPositon, Vec2 startPostion, const InGameGiftReward& gift);
    /// Hands the gift to the panel.
    void AnimComplete();

protected:
    void onEnable() override;

private:
    Routine fly();
    Routine jumpToPanel();

    Ref<Object> jumpToPos;
    InGameGiftReward reward;
    bool isJumpDone = false;
};

}  // namespace zephrun

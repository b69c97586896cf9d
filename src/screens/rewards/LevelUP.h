#pragma once

#include "core/base/Singleton.h"
#include "screens/common/Overlay.h"

namespace zephrun {

/// Announces a finished village, and starts the move to the next one.
class LevelUP : public Singleton<LevelUP>, public Overlay {
public:
    static inline bool isActive = false;

    Ref<Object> popUP, giftBox;
    Ref<Text> TitleText, MessegeText, OkText, bragText;
    Ref<TweenAnimation> animation;

    void enablePopUP(bool enable);
    void okClicked();
    void brag();

private:
    void announce();
};

}  // namespace zephrun

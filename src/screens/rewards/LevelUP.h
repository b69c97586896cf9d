#pragma once

#include "core/base/Singleton.h"

namespace zephrun {

class ParticleSystemPlayer;

/// Announces a finished village, and starts the move to the next one.
class LevelUP : public Singleton<LevelUP> {
public:
    static inline bool isActive = false;

    Ref<Object> popUP, giftBox;
    Ref<Text> TitleText, MessegeText, OkText;
    Ref<Backdrop> blackBg;
    Ref<ParticleSystemPlayer> confettiParticles;
    Ref<TweenAnimation> animation;

    void enablePopUP(bool enable);
    void okClicked();
    void brag();

private:
    void announce();
};

}  // namespace zephrun

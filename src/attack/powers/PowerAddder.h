#pragma once

#include "attack/powers/PowerText.h"
#include "core/base/Singleton.h"
#include "platform/scene/Pool.h"

namespace zephrun {

struct GiftIconData {
    Sprite icon;
    INGAME_GIFT giftType;
};

/// The gift panel: names one gift at a time, and then applies it.
class PowerAddder : public Singleton<PowerAddder> {
public:
    /// The panel is busy with a gift.
    static inline bool isAnimationRunning = false;
    static std::string getGiftString(INGAME_GIFT gift);

    std::vector<GiftIconData> giftIcons;
    Pool<PowerText> pool;
    int maxPoolSize = 20;
    /// The panel's icon, where the flights end.
    Ref<Object> powerEndPont;
    Ref<TweenAnimation> animation;
    Ref<Animator> powerUpIconAnimator;
    Gradient coinsAndChestReveal, energyAndExtraTimeAndThunderStrike, tornadoRush, defenceElement;
    Ref<Text> giftText, giftsExtraText;

    void poolObjects();
    PowerText& getTextObjectFromPool() { return pool.take(object()); }
    PowerText& AddTextObjectBackToPool(PowerText& coin);
    /// Launches a gift from a screen point when `isScreen`, else from a world point.
    void addText(Vec2 position, INGAME_GIFT gift, bool isScreen);
    /// Claims the panel.
    void animate();
    void animComplete(const InGameGiftReward& gift) { startRoutine(present(gift)); }
    void addReward(const InGameGiftReward& reward);
    Sprite getGiftIcon(INGAME_GIFT gift) const;

protected:
    void onCreate() override { isAnimationRunning = false; }

private:
    Routine present(InGameGiftReward gift);
    void showName(const InGameGiftReward& gift);
    void showPowerName(POWER power);
};

}  // namespace zephrun

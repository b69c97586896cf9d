#pragma once

#include "core/base/Runtime.h"

namespace zephrun {

class StarHandler;
enum class BuildingType;

/// The card of one kind of map object, in the build menu, on the objective page, in the attack HUD and on the result
/// page. Its user sets the flags and fills it; then it pops in by itself.
class BuildingDetailHandler : public Component {
public:
    /// The size at which an objective card stands in its row.
    static constexpr Vec2 LayoutSize{175, 235};
    /// The star count of a card that waits for its turn in the row.
    static constexpr int InTurn = -1;

    // Set by the scene. What a card does not need is none.
    bool isIngameHUdControl = false;
    bool isShowText = false;
    /// What shrinks with the card when it collapses in its row.
    Ref<Object> layoutElement;
    Ref<Image> img, background, buttonBg;
    Ref<Text> txt, buttonText, rewardtext;
    Ref<StarHandler> starCountHadler;
    Ref<Animator> crackAnimator, tresureBoxAnimator;
    Ref<TweenAnimation> tweenAnim;
    Ref<Object> tressureBox;

    // Set by the screen before it fills the card.
    /// The card breaks and collapses after popping in.
    bool isBurst = false;
    bool enableRepair = false;
    bool isMaxReached = false;
    bool isTessureBox = false;

    void setData(zephrun::BuildingType _type, Sprite sp, int64_t count, bool notPrice, int starCount);
    void setButonBg(Sprite sp);
    void setBackgroundColorOfBg(Color color);
    /// "-1" keeps the line hidden.
    void setRewardText(std::string_view value);
    void resetSprite();
    void unscale();
    /// A target of this card was reached.
    void scaleIConAndText(bool isOpned);
    /// Collapses the card and then hides it.
    Routine ShowSelf(Seconds duration);
    zephrun::BuildingType BuildingType() const { return type; }

protected:
    void onEnable() override;
    void onDisable() override;
    void onStep() override;

private:
    void setButtonText();
    void setSprite(Sprite sp);
    void setCountText(int64_t count);
    void setCracked(bool cracked);
    void showChest(bool shown);
    Routine popInCard(int starCount);
    Routine revealTarget();
    Routine pulseIcon();
    Routine markReached(bool isOpened);

    zephrun::BuildingType type{};
    Sprite spriteToSet;
    bool handleTransparancy = true;
    bool isHighliging = false;
    RoutineHandle scaleICon, poppingIn_, pulsing_;
};

}  // namespace zephrun

/*
 * Declares a HUD that other code steers without holding a reference to it. The static functions
 * raise class-wide events, and an enabled instance, subscribed in onEnable(), answers them through
 * its public methods. A call made while no HUD is enabled changes no widget. The stolen total is
 * class-wide too, so it can be read without an instance.
 */
#pragma once

#include "core/base/Runtime.h"

namespace zephrun {

/// The attack HUD: the opponent, the coins taken, the steering button and the gift button.
class InGameHudController : public Component {
public:
    static inline Event<> coins, enableTornadoBttonEvent, highlightProgressBarEvent, updateIngameGiftsCountEvent;
    static inline Event<bool> mouseButtonEvent, animateTornadoBttonEvent;

    /// The coins taken in this attack. The setter assigns; it does not add.
    static double StolenCoins() { return stolenCoins; }
    static void setStolenCoins(double value);
    static void mouseEventStatic(bool pressed) { mouseButtonEvent.raise(pressed); }
    static void animateIngameTornadoButtonContinueslyStatic(bool animate) { animateTornadoBttonEvent.raise(animate); }
    static void enableTornadoBttonEventStatic() { enableTornadoBttonEvent.raise(); }
    static void hightlighProgressBarStatic();
    static void updateIngameGiftsCountStatic() { updateIngameGiftsCountEvent.raise(); }

    Ref<Text> oppNameText, oppCoinsText, xpText, stolenCoinsText, yopStoleText, multiplierText, ingameGiftsCount;
    Ref<Image> oppProfileImage, StolenBgImage, ingameButtonImage, ingameTornadoBUttonOutline, ingameGiftsCountPlus;
    Sprite attackBg, raidBg, presedImage, normalImage;
    Ref<Object> ingameTornadoBUtton, progressBarObject, topHudObject, ingameGiftButon, ingameGiftHandObject;
    /// The help about the timer, shown once on a device.
    Ref<Object> helperObject;
    Ref<Text> helperTitle, helperMessage, helperOkText;
    Ref<TweenAnimation> progressBarAnimation;
    Ref<Layout> horizontalLayout;

    void tornadoButtonPressed();
    void TornadoButtonReleased();
    void pressedOrReleased(bool pressed);
    void generateIngameGift();
    // Sets the time scale back to 1 after disableHorizontalLayout() has put it to 0.
    void timerHelpCompleted();
    void enableTornadoButton();
    void animateIngameTornadoButtonContinuesly(bool animate);
    void hightlighProgressBar();
    void updateIngameGiftsCount();
    void CoinsUpdate();
    void setOppProfilePicIngame(const Sprite& picture);

protected:
    void onEnable() override;
    void onDisable() override;

private:
    void subscribe();
    void showOpponent();
    void showLootPanel();
    void disableHorizontalLayout();
    void ShowInGameGiftsHand();
    Routine pulseOutline();

    // Goes back to 0 when the HUD is enabled, so the total of one attack stays readable until the
    // next begins.
    static inline double stolenCoins = 0;
    // Asks pulseOutline() to go on; the routine reads it after each pair of fades.
    bool continuslyAnimating = false;
    // Kept so that a new count can stop the old one, and so that no second pulse starts beside a
    // running one.
    RoutineHandle counting, pulsing;
};

}  // namespace zephrun

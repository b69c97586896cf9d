#pragma once

#include "core/base/Runtime.h"
#include "core/mainscreen/PAGE.h"

namespace zephrun {

class ParticleSystemPlayer;
class ShineController;

/// The main screen: it switches the pages, fills the village HUD, and handles the back key, pausing and quitting.
class UIHandler : public Component {
public:
    /// That of the map scene.
    static UIHandler& Instance() { return *instance; }
    static UIHandler* Existing() { return instance; }

    /// The game is in the background, or is back and waits for the server's time.
    static inline bool isInPause = false;
    /// A page or an overlay is up, and the map stands still.
    static inline bool isUiActive = false;
    /// The please-wait overlay is up.
    static inline bool IsGettingNewOpp = false;
    /// The attack button's animation runs.
    static inline bool playAnimationRunning = false;
    static inline bool isWantsToQuit = false;
    /// The game clock when the game last went to the background.
    static inline int64_t pausedMilli = 0;
    /// 1 while the set of watch-video buttons is open.
    static inline int mainMenuVideoButtonsState = 0;

    std::vector<Ref<Object>> pages, IngaHuds, mainMenuHuds;
    PAGE currentPage = PAGE::None;
    Ref<Object> blackOutBg;
    /// The screen's rectangle, and a marker in its middle.
    Ref<Object> rect, screenCenter;
    Ref<ParticleSystemPlayer> resultSCreenparticle;

    Ref<Text> coinsText, energyText, extraEnergyText, currentStarsText, lvlText, nameText;
    /// The badges' numbers; their parents are the badges.
    Ref<Text> buildMenuCount, topDownMenuCount;
    Ref<Image> profileImage, oppProfileImage;
    /// Fills with the stars of this level.
    Ref<Image> levelProgress;
    Ref<Text> oppNameText, oppCoinsText, oppAttackText;
    Ref<Object> pleaseWaitOpponentUI;
    Ref<Animator> watchVideoAnimator;

    Ref<Object> attackMenu, energyIconRect, energyendPOint;
    Ref<TweenAnimation> attackAnimation;
    Ref<ShineController> attackShineController;
    Ref<Object> refreshButtonObject;
    Ref<Text> refreshPrice, refreshText, refreshNextOpponent;

    /// On the bet control's object.
    Ref<Animator> multiplierAnimator;
    Ref<TweenAnimation> allWinAnimation;
    Ref<Text> multiplierText, multiplierTextAttackButton, allWinText, betMessegeText;

    // Pages

    /// Refused in edit mode and while a level-up or a reward waits, unless an attack cannot go on without the page.
    void ShowPage(PAGE page);
    /// For a question that must not get lost: it waits for as long as it would be refused.
    void showPageWhenFree(PAGE page) { startRoutine(waitAndShow(page)); }
    /// A page that was open beneath it is the current one again.
    void HidePage(PAGE page);
    /// Makes room for a popup. The pages of an attack, and the question about a found profile, stay beneath it.
    void hideVillagePages();
    /// Works `isUiActive` out again, as one thing may close while another is still up.
    static void refreshUiActive();
    void OnBackPressed();

    // The HUD

    void setMainMenuData();
    void setCurrentEnergies();
    /// The stars of all levels so far.
    static int starCount();
    /// Also opens the level-up popup when the village is complete.
    void setCurrentStars();
    void setCountOfBuildMenu();
    void setTopDownMenuCount();
    int getCountOfNotifications() const;
    /// With `addCoins`, first credits (or, when negative, takes) the coins. Then counts the shown coins up.
    void evaluateCoins(double coins, bool addCoins, const std::string& source);
    void enablemainMenuHuds(bool enable, bool handleOnlyWatchVideoButtons);
    void updateWatchVideoButtons() { enablemainMenuHuds(true, true); }
    void enableIngameHud(bool enable);
    void enableAttackMenu(bool enable);
    void enablAttackMenuShineEffect(bool enable);
    void enableResultSCreeenParticles(bool enable);
    void enablePleaseWaitUI(bool enable);
    void setProfileImage(Sprite picture);
    void setOppProfileImage(Sprite picture);
    /// Moves a panel so that it stays on the screen.
    void ClampToWindow(Object& panel) const;

    // Buttons

    void play();
    void updateMultipler();
    void refreshOppoent();
    void openBuildMenu();
    void enableOptionMenu();
    void openNameChangeUI();
    void openShop(int tab);
    void openWatchVideoCoins(int tab);
    void watchVideoButtonClicked();

    // Quitting, which also works before the map scene is up

    /// Closes the analytics session and then ends the game.
    static void CustomOnApplicationQuit();
    /// The quit hook: it refuses until the last save has landed and the analytics session is closed, and sees to both.
    static bool wantsToQuit();

protected:
    void onCreate() override;
    void onStart() override;
    void onLateStep() override;
    void onPause(bool paused) override;

private:
    static inline Ref<UIHandler> instance;

    /// Whether a button of the HUD may act now.
    static bool takesTaps();
    static int64_t priceOfRefresh();
    void openPageUnlessBanner(PAGE page);
    void setPageActive(PAGE page, bool active);
    void showTopPage();
    Routine waitAndShow(PAGE page);
    void setVideoButtonsState(int state);
    void showOpponent();
    void showBet();
    void advanceBet();
    Routine countUp(double target);
    Routine payAndAttack();
    Routine refuseAttack();

    /// From the bottom up.
    std::vector<PAGE> openPages_;
    RoutineHandle countUpRoutine, playCorutine;
};

}  // namespace zephrun

#pragma once

#include "core/base/Singleton.h"
#include "core/tutorial/FtueData.h"

namespace zephrun {

/// Walks a new player through the tutorial. The code that watches the player's action ends most of the steps.
class FtueManager : public Singleton<FtueManager> {
public:
    static inline Event<bool> helpActionDone;
    /// When the help was last shown or the steering button last pressed or released, and where the tornado stood.
    static inline int64_t helpShowStartTime = 0;
    static inline Vec2 currentPos{0};

    std::vector<FtueData> data;

    Ref<Canvas> ftueUiCanvas;
    Ref<Animator> helpAnimator;
    Ref<Text> goodJObText, messegeText, buttonText;
    Ref<Object> buttonObject;
    Ref<Backdrop> blackAlphaImage;
    Color blackAlpha, transparant = Colors::Clear;

    Ref<Canvas> actionHelperCanvas;
    Ref<Animator> actionHelpAnimator;
    Ref<Text> actionHelpMessege;

    Ref<Object> handObjectRectTransform;
    Ref<ParticleSystem> fireworks;
    Ref<Text> coinsTextHelpUi;
    Ref<Image> fillCircleImage;

    static ACTION_TO_DO FtueIndex() { return ftueIndex; }
    static void setFtueIndex(ACTION_TO_DO step);
    static bool FtueComplete() { return ftueComplete; }
    static void setFtueComplete(bool complete);
    /// Keeps the back end from picking this player as an opponent.
    static bool DoNotAttack() { return doNotAttack; }
    static void setDoNotAttack(bool value) { doNotAttack = value; }
    static bool isFtueComplete() { return ftueComplete || ftueIndex == ACTION_TO_DO::COMPLETE; }
    /// The tutorial is running, at that step.
    static bool isAt(ACTION_TO_DO step) { return !isFtueComplete() && ftueIndex == step; }
    /// A help screen is up, which holds the tornado and its damage.
    static bool isHelpShowing();

    /// Takes the progress that the back end holds.
    static void setFtueData(bool complete, int step, bool doNotAttackValue);
    /// Ends the current step.
    static void callHelpActionDone(bool doNotShowNext);
    static std::string getFtueString();

    void helpAction(bool doNotShowNext);
    /// For a start in the middle of the attack: brings in the tornado and the objects of the steps before.
    void catchUpWithAttackStep();
    void showCurrentHelp();
    void disableCurrentHelp(bool actionPromptToo);
    void setActionUIText(const std::string& text, ACTION_TO_DO state);
    /// Empties the turn gauge by that many degrees.
    void setFill(float angle);
    /// None when the step has no description.
    const FtueData* getCurrentHelp() const { return describe(ftueIndex); }

protected:
    void onLateStep() override;

private:
    const FtueData* describe(ACTION_TO_DO step) const;
    void showHelpScreen(const FtueData& help);
    void showActionPrompt(const FtueData& help);
    void startStepEffects();
    void placeBuildings(const std::vector<FactoriesToBuild>& buildings);
    void pointHand(const FtueData& help);

    static inline ACTION_TO_DO ftueIndex = ACTION_TO_DO::WELCOME_HELP;
    static inline bool ftueComplete = false;
    static inline bool doNotAttack = true;
};

}  // namespace zephrun

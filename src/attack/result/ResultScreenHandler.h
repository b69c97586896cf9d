#pragma once

#include "core/base/Runtime.h"

namespace zephrun {

/// The result page: works out what the attack earned, reports it, and counts it up.
class ResultScreenHandler : public Component {
public:
    /// The coins taken, and the total with bonuses and bet that OK credits.
    static inline double coinsEarned = 0;
    static inline int64_t actualCoinsEarned = 0;
    static int64_t getactualCoinsEarned(int64_t taken, int64_t bonus, int64_t timeBonus);
    /// The page has reported the attack, and OK has yet to credit its total.
    static inline bool isTotalDue = false;

    Ref<Text> titleText, youAttacketText, youAttacketOppNameText, VillageText;
    Ref<Text> bonusText, bonusCoinsText, remainingBonusText, remainingBonusCoinsText;
    Ref<Text> TotalCoinsText, coinsText, multiplierText, OkText, BragText;
    Ref<Object> objctiveDetails, raidDetails;
    /// Where the bet's badge rests, and the copy of it that jumps onto the total.
    Ref<Object> multiplerstart, multiplerTransform;
    Ref<Image> okButtonBg, bragButtonBg;
    Color redColor, coinsColor;

    /// The buttons work.
    bool AnimComplete() const { return isAnimComplete; }
    void setAnimComplete(bool complete);
    void setText(bool objectiveComplete);
    /// The OK button.
    void restart();
    void brag();

protected:
    void onEnable() override;
    void onDisable() override;

private:
    void showCommonTexts();
    void showOutcome(bool complete);
    void showBonuses(bool complete);
    void addUpShownAmounts();
    void reportToPlayer(bool complete);
    void reportToBot(bool complete);
    void resetBadge();
    Routine addBonusText(bool complete);
    Routine addToTotal(Ref<Text> amount, bool punchTotal);
    Routine multiplyTotal();

    bool isAnimComplete = false;
};

}  // namespace zephrun

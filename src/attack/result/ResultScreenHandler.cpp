/*
 * Turns a finished attack into a result page, a stored total and a report, then credits the coins
 * when the player leaves. setText works in a fixed order: the bonus texts must be written before
 * either report, because the total is added up from the amounts they show. Opponents with an id of
 * 0 or more are reported as players, those below as bots. actualCoinsEarned carries the total on
 * to restart, and isAnimComplete keeps both buttons dead until the bonuses have been counted up.
 */
#include "attack/result/ResultScreenHandler.h"

#include "attack/Attack.h"
#include "attack/hud/InGameHudController.h"
#include "attack/hud/TimerHandler.h"
#include "attack/objective/ObjectiveHandler.h"
#include "backend/requests/HttpRequestHandler.h"
#include "core/base/AnimatorConstants.h"
#include "core/engine/GameEngine.h"
#include "core/engine/ScriptedMatches.h"
#include "core/mainscreen/UIHandler.h"
#include "core/records/BotFiles.h"
#include "core/records/OppProfileData.h"
#include "core/records/PlayerProfile.h"
#include "core/sound/SoundManager.h"
#include "core/text/StringConstants.h"
#include "core/tutorial/FtueManager.h"
#include "core/util/Util.h"
#include "platform/data/Numbers.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/achievements/GooglePlaySericesHandler.h"
#include "services/analytics/AnalyticsData.h"
#include "services/analytics/CustomAnalytics.h"
#include "services/social/FacebookManager.h"
#include "village/grid/Grid.h"
#include "village/levels/LoadAssetBundle.h"

namespace zephrun {

namespace {

using S = StringConstants;

// Reads an amount back from the page, so the total agrees with the sums the player sees.
int64_t amountIn(const Text& text) {
    return Util::parseCurrencyValue(text.text());
}

std::string bonusLabel(const std::string& reason) {
    return reason + " " + S::Bonus;
}

// Pays a share of the full bonus in proportion to timeOfObjectiveCompleted: a full bonus of 500, a
// time of 30 and a maxTime of 60 give 250. Working in double keeps the fraction until saturate
// makes the result whole.
int64_t timeBonus() {
    const double full = OppProfileData::getInstace().RemaingTimeBonus();
    return saturate(full * ObjectiveHandler::timeOfObjectiveCompleted / TimerHandler::Instance().maxTime);
}

// Reads the stored total, so actualCoinsEarned has to be set for this attack first; otherwise the
// last attack's sum would be sent.
void reportToAnalytics(bool complete) {
    const ATTACK_MODE mode = GameEngine::Instance().attackMode;
    const int64_t total = ResultScreenHandler::actualCoinsEarned;
    AnalyticsData::setCoinValuesAfterAttackModeComplete(mode, total, Attack::multiplier());
    CustomAnalytics::Instance().attackOver(mode, complete, static_cast<double>(total));
}

}  // namespace

// The bet multiplies the bonuses as well as the loot: 1000 taken, bonuses of 200 and 50 and a bet
// of 3 give 3750. The sum is formed in double, so it cannot overflow an integer before saturate
// converts it.
int64_t ResultScreenHandler::getactualCoinsEarned(int64_t taken, int64_t bonus, int64_t timeBonus) {
    return actualCoinsEarned = saturate((static_cast<double>(taken) + bonus + timeBonus) * Attack::multiplier());
}

void ResultScreenHandler::onEnable() {
    if (GameEngine::Instance().EngineState() != State::State_Result) return;
    setText(ObjectiveHandler::isObjectiveCompleted());
}

void ResultScreenHandler::onDisable() {
    isTotalDue = isAnimComplete = false;
    multiplerTransform->setActive(false);
    if (UIHandler* ui = UIHandler::Existing()) ui->enableResultSCreeenParticles(false);
}

void ResultScreenHandler::setAnimComplete(bool complete) {
    isAnimComplete = complete;
    okButtonBg->grey = bragButtonBg->grey = !complete;
}

void ResultScreenHandler::setText(bool objectiveComplete) {
    coinsEarned = InGameHudController::StolenCoins();
    // Must come before the reports: reportToPlayer turns the buttons straight back on when there
    // is nothing to count.
    setAnimComplete(false);
    showCommonTexts();
    showOutcome(objectiveComplete);
    showBonuses(objectiveComplete);
    isTotalDue = true;
    if (OppProfileData::getInstace().UserId() >= 0) {
        reportToPlayer(objectiveComplete);
    } else {
        reportToBot(objectiveComplete);
    }
}

void ResultScreenHandler::showCommonTexts() {
    const OppProfileData& opponent = OppProfileData::getInstace();
    coinsText->setText(Util::getCurrencyString(saturate(PlayerProfile::getInstace().Coins())));
    youAttacketText->setText(Attack::isRaid() ? S::You_Raided : S::You_attacked);
    youAttacketOppNameText->setText(Text::literal(Util::getUserName(opponent.UserId(), opponent.Name())));
    VillageText->setText(S::Village_and_won);
    TotalCoinsText->setText(Util::getCurrencyString(saturate(coinsEarned)));
    OkText->setText(S::OK);
    BragText->setText(S::BRAG);
    multiplierText->object().parent()->setActive(Attack::multiplier() > 1);
    multiplierText->setText(Attack::betText());
    resetBadge();
}

void ResultScreenHandler::showOutcome(bool complete) {
    const bool raid = Attack::isRaid();
    objctiveDetails->setActive(!raid);
    raidDetails->setActive(raid);
    if (raid) {
        titleText->setText(complete || TimerHandler::extraTimeGiven ? S::Raid_Completed : S::Time_up);
    } else {
        titleText->setText(complete ? S::Objective_Complete : S::Time_up);
    }
    if (complete) UIHandler::Instance().enableResultSCreeenParticles(true);
    SoundManager::Play(complete ? SOUND::SOUND_OBJECTIVE_COMPLETE : SOUND::SOUND_OBJECTIVE_LOST);
}

void ResultScreenHandler::showBonuses(bool complete) {
    const OppProfileData& opponent = OppProfileData::getInstace();
    const bool raid = Attack::isRaid();
    // A bonus that was not won is written as 0 and not left out, since addUpShownAmounts reads
    // both texts in any case.
    const auto show = [this, complete](Text& text, int64_t amount) {
        const bool paid = complete && amount > 0;
        text.setText(Util::getCurrencyString(paid ? amount : 0));
        text.color = paid ? coinsColor : redColor;
    };
    bonusText->setText(bonusLabel(raid ? S::Perfect_Raid : S::Objective_Complete));
    show(*bonusCoinsText, saturate(raid ? opponent.PerfectRaidBaonus() : opponent.ObjectiveComplereBaonus()));
    remainingBonusText->setText(bonusLabel(S::Remaing_Time));
    show(*remainingBonusCoinsText, timeBonus());
}

void ResultScreenHandler::addUpShownAmounts() {
    getactualCoinsEarned(saturate(coinsEarned), amountIn(*bonusCoinsText), amountIn(*remainingBonusCoinsText));
}

void ResultScreenHandler::reportToPlayer(bool complete) {
    // Bonuses need loot here: against a player, an attack that took no coins earns 0 even with the
    // objective met. The buttons then work at once, because no count-up runs.
    if (coinsEarned > 0) {
        addUpShownAmounts();
        if (Attack::isRaid()) {
            GooglePlaySericesHandler::Instance().unlockAchivement(ACHIVEMENT_ID::Loot_Master, actualCoinsEarned);
        }
        HttpRequestHandler::Instance().addHttpRequest(HTTP_STATE::CALL_RAIDED);
        reportToAnalytics(complete);
        startRoutine(addBonusText(complete));
    } else {
        actualCoinsEarned = 0;
        reportToAnalytics(complete);
        HttpRequestHandler::Instance().addHttpRequest(HTTP_STATE::UPDATE_DEFENCE_DATA);
        setAnimComplete(true);
    }
    AnalyticsData::unlockAchivemetsOnRaidComplete();
}

// Unlike an attack on a player, this one pays its bonuses even when nothing was taken. The raided
// mark is set before the bot's data is dumped, or the written copy would lack it. An id of -1 goes
// to the first file, other negative ids to the second.
void ResultScreenHandler::reportToBot(bool complete) {
    OppProfileData& bot = OppProfileData::getInstace();
    addUpShownAmounts();
    if (Attack::isRaid()) bot.setIsRaided(true);
    Util::writeOpponenetData(bot.getJsonFull().dump(), bot.UserId() == -1 ? BotFiles::First : BotFiles::Second);
    if (ScriptedMatches::haveAllBegun()) FtueManager::setDoNotAttack(false);
    reportToAnalytics(complete);

    // The balance as it will be after OK.
    const int64_t balance = saturate(PlayerProfile::getInstace().Coins() + actualCoinsEarned);
    // With 5000 owned and 3750 earned the update carries 8750, since restart has not yet added the
    // total.
    const ExtraData update{{"Coins", balance}, {"doNotAttack", FtueManager::DoNotAttack()}};
    HttpRequestHandler::Instance().addHttpRequest(HTTP_STATE::UPDATE_DEFENCE_DATA, {}, {}, update);
    startRoutine(addBonusText(complete));
}

// A tap does nothing until the bonuses are counted. The bet's badge may still be jumping after
// that, but the sum credited is actualCoinsEarned and not the running text, so leaving early loses
// no coins.
void ResultScreenHandler::restart() {
    if (!isAnimComplete) return;
    const bool raid = Attack::isRaid();
    if (raid) OppProfileData::getInstace().setCoins(-InGameHudController::StolenCoins());
    SoundManager::Play(SOUND::SOUND_TAP);

    UIHandler& ui = UIHandler::Instance();
    ui.enableIngameHud(false);
    ui.HidePage(PAGE::ResultScreen);
    GameEngine::Instance().setCloudAnimatorState(AnimatorConstants::CLOUD_FILL);
    Grid::Instance().destroyTileObjects();
    ui.evaluateCoins(static_cast<double>(actualCoinsEarned), true, raid ? "Raid" : "Attack");
    LoadAssetBundle::Instance().loadAssetBundle(PlayerProfile::getInstace().CurrentXp(), State::State_Go_To_Main_Menu,
                                                false);
}

void ResultScreenHandler::brag() {
    constexpr int NoLevelUp = -1;
    if (!isAnimComplete) return;
    if (FacebookManager::isLoggedIn()) {
        FacebookManager::Instance().brag(NoLevelUp, Attack::isRaid());
    } else {
        FacebookManager::Instance().CallFBLoginFromIngame();
    }
}

}  // namespace zephrun

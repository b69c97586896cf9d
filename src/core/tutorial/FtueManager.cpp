/*
 * Runs the tutorial as a sequence of steps held in ftueIndex. showCurrentHelp looks up the step's
 * entry in data, puts up either the help screen or the action prompt, places the step's buildings
 * and starts its effects. callHelpActionDone raises an event that reaches helpAction, which hides
 * the help, moves the index on by one and shows the next step or sends a request instead. The
 * index and the completion flag are static, so setFtueData can restore progress before a manager
 * exists.
 */
#include "core/tutorial/FtueManager.h"

#include "attack/Attack.h"
#include "attack/hud/InGameHudController.h"
#include "attack/objective/ObjectiveHandler.h"
#include "attack/tornado/TornadoMover.h"
#include "backend/requests/HttpRequestHandler.h"
#include "core/base/AnimatorConstants.h"
#include "core/engine/ScriptedMatches.h"
#include "core/mainscreen/UIHandler.h"
#include "core/records/BotFiles.h"
#include "core/records/OppProfileData.h"
#include "core/records/PlayerProfile.h"
#include "core/text/StringConstants.h"
#include "core/util/Util.h"
#include "platform/data/Log.h"
#include "platform/data/Numbers.h"
#include "platform/motion/Animator.h"
#include "platform/motion/ParticleSystem.h"
#include "platform/ui/Backdrop.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/analytics/AnalyticsData.h"
#include "village/grid/Cell.h"

namespace zephrun {

namespace {

using enum ACTION_TO_DO;
using S = StringConstants;

struct StepText {
    ACTION_TO_DO step;
    const std::string* first;
    const std::string* second = nullptr;
};

// Rows point at the StringConstants fields instead of copying them, so a text reloaded in another
// language appears the next time getFtueString runs. Rows are found by search, so their order is
// free, and a step without one gets an empty string.
constexpr StepText StepTexts[] = {
    {WELCOME_HELP, &S::WelcomeText, &S::WelcomeText1},
    {TORNADO_CLOCKWISE, &S::ClockwiseText},
    {TORNADO_CLOCKWISE_ACTION, &S::Please_wait},
    {TORNADO_ANTI_CLOCKWISE, &S::AntiClockwiseText},
    {TORNADO_ANTI_CLOCKWISE_ACTION, &S::Tap_and_hold},
    {TORNADO_VARY_TIME_OF_TAP, &S::varyTaphelp, &S::giveItatry},
    {TORNADO_STEER_HElP_OVER, &S::steerhelpOver, &S::steerhelpOver1},
    {ASK_TO_DESTROY_ALL_TREES, &S::pickUpAllTreesHelp, &S::pickUpAllTreesHelp1},
    {ASK_TO_DESTOY_BUILDING, &S::pickUpAllBuildingHelp},
    {INTRO_BUILDING_HEALTH, &S::buildingHealthHelp, &S::buildingHealthHelp1},
    {INGAME_FTUE_OVER, &S::ingamehelpOverText, &S::ingamehelpOverText1},
    {SHOW_USERS_VILLAGE, &S::villageHelp, &S::villageHelp1},
    {ASK_TO_PLANT_A_BUilding, &S::buildingPlantHelp},
    {ASK_TO_Confirm_BuildingBuy, &S::plantBuildingHelp},
    {INTRO_STAR_COUNT, &S::starHelp, &S::starHelp1},
    {ATTACK_MENU_INTRO, &S::attackHelpString},
};

// When the scripted first bot is next, its record goes into OppProfileData and the main menu is
// refreshed before the attack menu opens.
void introduceOpponent() {
    if (ScriptedMatches::isFirstBotNext()) {
        OppProfileData::getInstace().setJsonFromNewOpp(Util::readOpponentsData(BotFiles::First));
        UIHandler::Instance().setMainMenuData();
    }
    UIHandler::Instance().enableAttackMenu(true);
}

}  // namespace

void FtueManager::setFtueIndex(ACTION_TO_DO step) {
    Log::debug("the tutorial is set to step {}", static_cast<int>(step));
    ftueIndex = step;
}

void FtueManager::setFtueComplete(bool complete) {
    ftueComplete = complete;
    AnalyticsData::setFTueComplete(complete);
}

bool FtueManager::isHelpShowing() {
    const FtueManager* tutorial = Existing();
    return tutorial && tutorial->ftueUiCanvas->enabled();
}

void FtueManager::setFtueData(bool complete, int step, bool doNotAttackValue) {
    setDoNotAttack(doNotAttackValue);
    setFtueComplete(complete);
    // The complete flag overrides the step, and a step outside the tutorial's range is pulled to
    // the nearer end. A step that ends up as COMPLETE also finishes the tutorial, since
    // isFtueComplete checks the index too.
    auto resumeAt = complete ? COMPLETE : std::clamp(static_cast<ACTION_TO_DO>(step), WELCOME_HELP, COMPLETE);
    // The village steps up to the purchase are not resumed midway: without any positions in the
    // profile they start over at SHOW_USERS_VILLAGE, otherwise they count as done. The profile
    // therefore has to be loaded before this call.
    if (resumeAt >= SHOW_USERS_VILLAGE && resumeAt <= ASK_TO_Confirm_BuildingBuy) {
        resumeAt = PlayerProfile::getInstace().Postions().empty() ? SHOW_USERS_VILLAGE : INTRO_STAR_COUNT;
    }
    setFtueIndex(resumeAt);
}

void FtueManager::callHelpActionDone(bool doNotShowNext) {
    FtueManager* tutorial = Existing();
    if (!tutorial) return;
    // Subscribes on first use. Adding the handler on every call would run helpAction several times
    // for one action and skip steps.
    if (!helpActionDone.hasListeners()) {
        helpActionDone.add(*tutorial, [tutorial](bool value) { tutorial->helpAction(value); });
    }
    helpActionDone.raise(doNotShowNext);
}

std::string FtueManager::getFtueString() {
    const auto text = std::ranges::find(StepTexts, ftueIndex, &StepText::step);
    if (text == std::end(StepTexts)) return {};
    return text->second ? *text->first + "\n" + *text->second : *text->first;
}

// The result points into data, so it must not be kept across a change to that vector. If two
// entries describe the same step, the first one is used.
const FtueData* FtueManager::describe(ACTION_TO_DO step) const {
    const auto help = std::ranges::find(data, step, &FtueData::action);
    return help == data.end() ? nullptr : &*help;
}

void FtueManager::helpAction(bool doNotShowNext) {
    // Hiding comes before the completion check, so help that is still up disappears even when the
    // tutorial is already over.
    disableCurrentHelp(true);
    if (isFtueComplete()) return;
    // Relies on the values of ACTION_TO_DO following one another without gaps, in the order of the
    // tutorial.
    ftueIndex = static_cast<ACTION_TO_DO>(static_cast<int>(ftueIndex) + 1);
    if (ftueIndex == COMPLETE) setFtueComplete(true);
    // At the two milestones the back end's reply carries on.
    if (ftueIndex == SHOW_USERS_VILLAGE || ftueIndex == COMPLETE) {
        // Leaves before showCurrentHelp, so these two steps are not shown from here even when
        // doNotShowNext is false.
        return HttpRequestHandler::Instance().addHttpRequest(HTTP_STATE::UPDATE_FtueData);
    }
    // Happens even when doNotShowNext suppresses the help, because the step needs the attack menu
    // open.
    if (ftueIndex == ATTACK_MENU_INTRO) introduceOpponent();
    if (!doNotShowNext) showCurrentHelp();
}

void FtueManager::disableCurrentHelp(bool actionPromptToo) {
    ftueUiCanvas->setEnabled(false);
    if (actionPromptToo) actionHelperCanvas->setEnabled(false);
}

void FtueManager::catchUpWithAttackStep() {
    // Strictly later steps only: at TORNADO_CLOCKWISE_ACTION itself startStepEffects plays the
    // particles.
    if (ftueIndex > TORNADO_CLOCKWISE_ACTION) TornadoMover::Instance().PlayParticles();
    const auto placeThoseOf = [this](ACTION_TO_DO step) {
        if (const FtueData* help = describe(step)) placeBuildings(help->factoriesToBuild);
    };
    // The trees belong to the entry of the asking step, so a start at the action after it has to
    // fetch them from there.
    if (ftueIndex == ACTION_TO_DESTROY_ALL_TREES) placeThoseOf(ASK_TO_DESTROY_ALL_TREES);
    // The asking step itself is left out because showCurrentHelp places its buildings; only the
    // steps after it, up to the end of the attack part, need them brought back.
    if (ftueIndex > ASK_TO_DESTOY_BUILDING && ftueIndex < INGAME_FTUE_OVER) placeThoseOf(ASK_TO_DESTOY_BUILDING);
}

void FtueManager::showCurrentHelp() {
    disableCurrentHelp(true);
    const FtueData* help = getCurrentHelp();
    if (isFtueComplete() || !help) return;
    Log::debug("Tutorial step {}", static_cast<int>(ftueIndex));
    help->showUi ? showHelpScreen(*help) : showActionPrompt(*help);

    coinsTextHelpUi->setText(Util::getCurrencyString(saturate(PlayerProfile::getInstace().Coins())));
    coinsTextHelpUi->object().parent()->setActive(ftueIndex == ASK_TO_PLANT_A_BUilding);
    blackAlphaImage->hole = help->actionObjctRect;
    placeBuildings(help->factoriesToBuild);
    startStepEffects();
    helpShowStartTime = Util::getCurrentMillis();
    // Read after startStepEffects, which at TORNADO_VARY_TIME_OF_TAP_ACTION resets the tornado's
    // position; read earlier, it would record the spot the tornado has just left.
    currentPos = TornadoMover::Instance().object().position();
}

void FtueManager::showHelpScreen(const FtueData& help) {
    ftueUiCanvas->setEnabled(true);
    pointHand(help);
    buttonObject->setActive(help.hasOkButtonOn);
    // A step with an OK button but no black backdrop keeps the backdrop enabled in the transparent
    // colour.
    blackAlphaImage->color = help.hasBlackAplha ? blackAlpha : transparant;
    // Without its backdrop a step leaves the map in reach.
    blackAlphaImage->setEnabled(help.hasBlackAplha || help.hasOkButtonOn);
    helpAnimator->setInteger(AnimatorConstants::State, static_cast<int>(ftueIndex));
    goodJObText->setText(S::Good_Job);
    messegeText->setText(getFtueString());
    buttonText->setText("Ok");
}

void FtueManager::showActionPrompt(const FtueData& help) {
    actionHelperCanvas->setEnabled(help.enableHelperActionCanvas);
    actionHelpAnimator->setEnabled(help.enableHelperActionCanvas);
    // This step borrows the animation state of TORNADO_ANTI_CLOCKWISE and its own wording, so its
    // prompt differs from what getFtueString returns for it.
    if (ftueIndex == TORNADO_ANTI_CLOCKWISE_ACTION) {
        setActionUIText(S::AntiClockwiseText1, TORNADO_ANTI_CLOCKWISE);
        InGameHudController::enableTornadoBttonEventStatic();
    } else {
        setActionUIText(getFtueString(), ftueIndex);
    }
}

void FtueManager::startStepEffects() {
    switch (ftueIndex) {
        case TORNADO_CLOCKWISE_ACTION: TornadoMover::Instance().PlayParticles(); break;
        case TORNADO_VARY_TIME_OF_TAP_ACTION:
            InGameHudController::hightlighProgressBarStatic();
            InGameHudController::animateIngameTornadoButtonContinueslyStatic(false);
            TornadoMover::Instance().resetTornadoToInitialPostion();
            break;
        // The fireworks play on until SHOW_USERS_VILLAGE is shown, which helpAction leaves to the
        // reply to its request.
        case INGAME_FTUE_OVER:
            fireworks->play();
            UIHandler::Instance().enableIngameHud(false);
            break;
        case SHOW_USERS_VILLAGE: fireworks->stop(); break;
        default: break;
    }
}

void FtueManager::placeBuildings(const std::vector<FactoriesToBuild>& buildings) {
    // A step without buildings keeps the targets of the steps before it; a step with some replaces
    // them all.
    if (buildings.empty()) return;
    ObjectiveHandler::targets.clear();
    for (const FactoriesToBuild& building : buildings) {
        const Cell cell{building.row, building.col};
        // Ignores its arguments and gives the same cell each time, so the building is placed at
        // the row and column that the step prescribes.
        const auto there = [cell](int, int) { return cell; };
        Attack::place(building.type, there, false);
        ObjectiveHandler::addTarget(building.type);
    }
}

void FtueManager::setActionUIText(const std::string& text, ACTION_TO_DO state) {
    actionHelpAnimator->setInteger(AnimatorConstants::State, static_cast<int>(state));
    actionHelpMessege->setText(text);
}

void FtueManager::setFill(float angle) {
    constexpr float FullTurn = 360;
    // An angle of 90 gives (360 - 90) / 360 = 0.75, and a full turn gives 0. Nothing is clamped
    // here, so angles above 360 give a negative amount.
    fillCircleImage->fillAmount = (FullTurn - angle) / FullTurn;
}

void FtueManager::onLateStep() {
    if (isFtueComplete()) return;
    // Aims again on every late step so that the hand follows a target that moves or is switched on
    // or off. Steps with an action prompt never aim it.
    if (const FtueData* help = getCurrentHelp(); help && help->showUi) pointHand(*help);
}

void FtueManager::pointHand(const FtueData& help) {
    const Object* target = help.handObjectRectTransorm;
    // Without a target, or with an inactive one, the hand is hidden; for an inactive one it is
    // still positioned below.
    handObjectRectTransform->setActive(target && target->active());
    if (!target) return;
    handObjectRectTransform->setPosition(target->worldRect().center());
    handObjectRectTransform->setRotation(help.rotation);
}

}  // namespace zephrun

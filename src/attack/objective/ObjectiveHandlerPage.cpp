/*
 * Plays the page that announces an objective and then hands over to play. onEnable() puts title
 * and panel back to their starting look and deals the cards; startAnim() slides the panel in,
 * fills the cards, waits, slides it out and calls startPlay(). Meanwhile switchUiEvent lets
 * Switchui() turn the blank title into the kind of the attack. The page relies on setJson() having
 * set the targets, the mode and the objective state before it is shown.
 */
#include "attack/objective/ObjectiveHandler.h"

#include <fmt/core.h>

#include "attack/Attack.h"
#include "attack/powers/PowerUpGenereator.h"
#include "core/base/AnimatorConstants.h"
#include "core/engine/GameEngine.h"
#include "core/engine/ScriptedMatches.h"
#include "core/mainscreen/UIHandler.h"
#include "core/records/OppProfileData.h"
#include "core/records/PlayerProfile.h"
#include "core/sound/SoundManager.h"
#include "core/text/StringConstants.h"
#include "core/util/Util.h"
#include "platform/motion/TweenAnimation.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/analytics/AnalyticsData.h"
#include "services/analytics/CustomAnalytics.h"
#include "village/build/BuildingDetailHandler.h"
#include "village/levels/LoadAllAssets.h"
#include "village/objects/BuildingType.h"

namespace zephrun {

namespace {

using S = StringConstants;

constexpr Seconds SlideTime = 0.3s;

std::string congratulations(const std::string& news) {
    constexpr int Size = 44;
    return Util::makeSizetext(Util::makeColorText(S::Congratulations, "#ffff00"), Size) + "\n" +
           Util::makeColorText(news, "#00ff00") + "\n";
}

/// The first attacks and raids are explained at length.
std::string message() {
    // The long text comes while totalRaids is at most 2 or totalAttacks at most 1, unless the
    // scripted matches have all begun.
    const bool experienced = ScriptedMatches::haveAllBegun();
    if (Attack::isRaid()) {
        if (experienced || AnalyticsData::totalRaids > 2) return S::You_got_raid_messege;
        return congratulations(S::You_got_raid) + S::tressure_Help + "\n" + S::tressure_Help1;
    }
    if (experienced || AnalyticsData::totalAttacks > 1) return S::Attack_ObjectiveMessege;
    return congratulations(S::You_got_Attack) + S::Attack_ObjectiveMessege;
}

void fillCard(BuildingDetailHandler& card, BuildingType kind, int count, const std::string& reward) {
    const Sprite icon = kind == BuildingType::B_None ? nullptr : LoadAllAssets::Instance().getBuildingIcon(kind, false);
    card.setRewardText(reward);
    card.setData(kind, icon, count, true, BuildingDetailHandler::InTurn);
}

}  // namespace

void ObjectiveHandler::onEnable() {
    // Pages start out shown, and are hidden before the first frame.
    if (GameEngine::Instance().EngineState() != State::State_Objective) return;

    const int multiplier = Attack::multiplier();
    multiplierText->object().setActive(multiplier > 1);
    // The numbers in braces pick arguments, and {2} is used twice: a multiplier of 3 shows as x3
    // in the first line and X3 in the second.
    multiplierText->setText(
        fmt::format("{0} {1} x{2}\n{3} X{2}", S::BET, S::Energies, multiplier, S::ALL_WINS_WILL_BE));

    titleBg->sprite = normalTitleBg;
    titleText->setText("");
    // Needed for each attack, because Switchui() switches this animation off.
    titleTextTwin->setEnabled(true);
    titleTextTwin->restart("ObjectiveTitle");
    switchUiEvent.add(*this, [this](bool value) { Switchui(value); });
    raidObject->setActive(false);
    // The last announcement left the panel at endPostion.
    panel->setPosition(startPostion->position());
    raidtext->setText(message());

    dealCards();
    startRoutine(startAnim(static_cast<int>(cardsDealt())));
}

size_t ObjectiveHandler::cardsDealt() const {
    // Deals the usual cards or one per target, whichever is more, limited by the cards that exist.
    // With usualCards 3, one target gives 3 cards, and five targets give 5 if there are as many.
    return std::min(detailsHandler.size(), std::max(usualCards, targets.size()));
}

void ObjectiveHandler::dealCards() {
    for (size_t i = 0; i < detailsHandler.size(); ++i) {
        BuildingDetailHandler& card = *detailsHandler[i];
        card.object().setActive(i < cardsDealt());
        card.resetSprite();
        card.isBurst = i >= targets.size();
        card.isTessureBox = Attack::isRaid();
    }
    // Five cards with cardsAtFullSize 4 shrink the row to 0.8; up to four leave it at 1.
    cardRow->setScale(std::min(1.0f, static_cast<float>(cardsAtFullSize) / cardsDealt()));
}

Routine ObjectiveHandler::startAnim(int counter) {
    GameEngine::Instance().setCloudAnimatorState(AnimatorConstants::CLOUD_FALL_SEMI);
    SoundManager::Play(SOUND::SOUND_POP_UP);
    // Not awaited, so the title grows while the panel slides.
    scaleTo(*TitleObject, 1.0f, SlideTime);
    co_await moveTo(*panel, stopPostion->position(), SlideTime);
    co_await enableData();

    if (Attack::isRaid()) ++counter;
    // Three cards wait 3.6 seconds, or 4.6 in a raid, where one second is added.
    co_await (Seconds(counter) + 0.6s);
    // A beginner has more to read.
    if (ScriptedMatches::isFirstBotNext()) co_await 2s;

    SoundManager::Play(SOUND::SOUND_POP_UP);
    scaleTo(*TitleObject, 0.0f, SlideTime);
    for (size_t i = 0; i < detailsHandler.size(); ++i) {
        // In a raid the cards without a target show chests too, so they are all unscaled; in an
        // attack this is done just for cards with a target.
        if (Attack::isRaid() || i < targets.size()) detailsHandler[i]->unscale();
    }
    co_await moveTo(*panel, endPostion->position(), SlideTime);
    startPlay();
}

// The attack is counted by mode and reported here rather than in setJson(), so this happens after
// the announcement has run to its end.
void ObjectiveHandler::startPlay() {
    GameEngine& engine = GameEngine::Instance();
    engine.setCloudAnimatorState(AnimatorConstants::CLOUD_FALL_BACK);
    UIHandler::Instance().HidePage(PAGE::ObjectiveMenu);
    UIHandler::Instance().enableIngameHud(true);
    AnalyticsData::IncrementModeValue(engine.attackMode);
    CustomAnalytics::Instance().attackStarted(engine.attackMode, Attack::multiplier(),
                                              OppProfileData::getInstace().Coins());
    SoundManager::Play(SOUND::SOUND_STAR_APPEAR);
    PowerUpGenereator::Instance().GeneratePowerAutoMatic();
}

// Fills one card per frame. A target's card shows its reward, which in a raid is all of the
// opponent's coins. Further cards show a chest in a raid and no building in an attack, both with
// the reward text -1.
Routine ObjectiveHandler::enableData() {
    const OppProfileData& opponent = OppProfileData::getInstace();
    for (size_t i = 0; i < cardsDealt(); ++i) {
        BuildingDetailHandler& card = *detailsHandler[i];
        if (i < targets.size()) {
            const BuildingType kind = targets[i].first;
            const double reward = Attack::isRaid() ? opponent.Coins() : opponent.DestoryMoneyForFactory(kind);
            fillCard(card, kind, targets[i].second, Attack::coinsText(reward));
        } else if (Attack::isRaid()) {
            fillCard(card, BuildingType::B_Tressure, PlayerProfile::TressuresWithCoins, "-1");
        } else {
            fillCard(card, BuildingType::B_None, 1, "-1");
        }
        co_await endOfFrame();
    }
}

void ObjectiveHandler::Switchui(bool value) {
    if (!value) return;
    // Ends the title animation first, so that it does not work against the new text and the
    // scaling.
    titleTextTwin->setEnabled(false);
    raidObject->setActive(true);
    titleText->setText(Attack::isRaid() ? S::Raid : S::Attack);
    if (Attack::isRaid()) {
        titleBg->sprite = raidTitleBg;
        SoundManager::Play(SOUND::SOUND_OBJECTIVE_COMPLETE);
    }
    startRoutine(scaleTitle());
}

Routine ObjectiveHandler::scaleTitle() {
    // Awaited in turn: the title swells to 1.5 and returns to 1, in 0.4 seconds together.
    co_await scaleTo(*TitleObject, 1.5f, 0.2s);
    co_await scaleTo(*TitleObject, 1.0f, 0.2s);
}

}  // namespace zephrun

/*
 * Fills one card with its picture, price or count, button and stars, and then animates it. Filling
 * ends by starting the pop-in routine, which grows the card, may wait for its turn in the row, and
 * then either collapses it or reveals its contents. During play the per-frame step rewrites the
 * count and sets the highlight flag, which the endless pulse routine polls. Disabling returns the
 * card to scale zero with no picture.
 */
#include "village/build/BuildingDetailHandler.h"

#include "attack/Attack.h"
#include "attack/objective/ObjectiveHandler.h"
#include "attack/tornado/TornadoMover.h"
#include "core/base/AnimatorConstants.h"
#include "core/engine/GameEngine.h"
#include "core/mainscreen/UIHandler.h"
#include "core/records/PlayerProfile.h"
#include "core/sound/SoundManager.h"
#include "core/text/StringConstants.h"
#include "core/util/Util.h"
#include "platform/motion/Animator.h"
#include "platform/motion/TweenAnimation.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "village/build/StarHandler.h"
#include "village/levels/LoadAllAssets.h"
#include "village/objects/BuildingController.h"

namespace zephrun {

namespace {

constexpr Seconds Beat = 0.3s;
constexpr std::string_view NoReward = "-1";

bool isIn(State state) {
    return GameEngine::Instance().EngineState() == state;
}

std::string times(int count) {
    return "x" + std::to_string(count);
}

int indexAmongSiblings(const Object& object) {
    const auto& siblings = object.parent()->children();
    return static_cast<int>(std::ranges::find(siblings, &object, &std::unique_ptr<Object>::get) - siblings.begin());
}

}  // namespace

// The filling reads isBurst, enableRepair and isMaxReached at once, and the pop-in reads
// isTessureBox later, so the screen must set these flags before it calls this.
void BuildingDetailHandler::setData(zephrun::BuildingType _type, Sprite sp, int64_t count, bool, int starCount) {
    if (isIngameHUdControl && !pulsing_.running()) pulsing_ = startRoutine(pulseIcon());
    type = _type;
    if (starCount >= 0) handleTransparancy = false;
    setButtonText();
    setSprite(sp ? sp : LoadAllAssets::Transparant());
    setCountText(count);
    if (starCountHadler) starCountHadler->setData(starCount);

    // On these two pages the picture waits for the pop-in, and a count replaces the price written
    // above. With three in TressuresWithCoins a chest card gets x3 on the objective page, but x1
    // on the result page.
    const PAGE page = UIHandler::Instance().currentPage;
    const bool revealsLater = page == PAGE::ObjectiveMenu || page == PAGE::ResultScreen;
    txt->setEnabled(isShowText);
    img->setEnabled(!revealsLater);
    if (revealsLater) {
        const bool countsChests = type == zephrun::BuildingType::B_Tressure && page == PAGE::ObjectiveMenu;
        txt->setText(times(countsChests ? PlayerProfile::TressuresWithCoins : 1));
        showChest(false);
    } else {
        img->sprite = spriteToSet;
    }

    if (rewardtext) rewardtext->object().setActive(false);
    object().setScale(0);
    setCracked(false);
    // A card that collapsed earlier has a layout size of zero, which must be undone before it
    // takes its place in the row again.
    if (layoutElement) layoutElement->setSize(LayoutSize);
    // Filling a card again while it still pops in must not leave two routines scaling it.
    poppingIn_.stop();
    poppingIn_ = startRoutine(popInCard(starCount));
}

void BuildingDetailHandler::setButtonText() {
    if (!buttonText) return;
    // Repair comes before the maximum: a damaged kind that has reached its maximum still offers
    // the repair, and its button is not grey.
    const bool atMaximum = isMaxReached && !enableRepair;
    buttonText->setText(enableRepair ? StringConstants::Repair
                        : atMaximum  ? StringConstants::Max
                                     : StringConstants::Buy);
    buttonBg->grey = buttonText->grey = atMaximum;
}

void BuildingDetailHandler::setSprite(Sprite sp) {
    if (!isBurst) spriteToSet = std::move(sp);
    img->sprite = LoadAllAssets::Transparant();
}

void BuildingDetailHandler::setCountText(int64_t count) {
    txt->setText(isMaxReached && !enableRepair ? StringConstants::Complete
                                               : Util::getCurrencyString(count) + " " + StringConstants::Coins);
}

Routine BuildingDetailHandler::popInCard(int starCount) {
    if (tweenAnim) tweenAnim->restart();
    co_await scaleTo(object(), 1, Beat);
    co_await scaleTo(object(), 1.05f, Beat);
    // This last scaling is not awaited, so what follows begins while the card still settles back
    // to its normal size.
    scaleTo(object(), 1, Beat);
    // Each card waits one beat longer than the sibling before it, so the row is revealed in order:
    // the third card, with index 2, waits 0.3 s * 3 = 0.9 s.
    if (starCount == InTurn) co_await Seconds(Beat * (indexAmongSiblings(object()) + 1));
    if (isBurst) {
        setCracked(true);
        SoundManager::Play(SOUND::Sound_Card_break);
        co_await ShowSelf(2 * Beat);
        co_return;
    }
    img->sprite = spriteToSet;
    co_await revealTarget();
    // In a raid revealTarget leaves the picture off, so every card but the chest gets it here.
    if (!isTessureBox) img->setEnabled(true);
    if (isShowText || starCount >= 0 || isTessureBox) txt->setEnabled(true);
    if (rewardtext && rewardtext->text() != NoReward) rewardtext->object().setActive(true);
}

// Outside a raid the card shows its picture. In a raid the chest card shows the chest, after 1.2 s
// in the objective state, and other cards return early, so that only the chest card switches the
// objective interface.
Routine BuildingDetailHandler::revealTarget() {
    if (!Attack::isRaid()) {
        img->setEnabled(true);
    } else if (isTessureBox) {
        if (isIn(State::State_Objective)) co_await 1.2s;
        SoundManager::Play(SOUND::SOUND_APPEAR);
        showChest(true);
    } else {
        co_return;
    }
    if (isIn(State::State_Objective)) ObjectiveHandler::SwitchuiStatic(true);
}

Routine BuildingDetailHandler::ShowSelf(Seconds duration) {
    const Vec2 start = object().size();
    for (float time = 0; layoutElement && time < duration.count(); time += Time::delta()) {
        layoutElement->setSize(start * Util::EaseInOut(1, 0, time, duration.count()));
        co_await nextFrame();
    }
    // The loop ends before a step at the full duration, so the exact zero is set here.
    if (layoutElement) layoutElement->setSize(Vec2(0));
    object().setActive(false);
}

// The flag is checked once per cycle of one second, so a pulse that has begun still brings the
// picture back to scale 1.
Routine BuildingDetailHandler::pulseIcon() {
    while (true) {
        while (!isHighliging) co_await nextFrame();
        scaleTo(img->object(), 1.1f, 0.5s);
        co_await 0.5s;
        scaleTo(img->object(), 1, 0.5s);
        co_await 0.5s;
    }
}

void BuildingDetailHandler::scaleIConAndText(bool isOpned) {
    isHighliging = false;
    SoundManager::Play(SOUND::SOUND_BUILDING_OBJECTIVE_COMPLETED);
    scaleICon.stop();
    scaleICon = startRoutine(markReached(isOpned));
}

Routine BuildingDetailHandler::markReached(bool isOpened) {
    const std::array parts{&txt->object(), &img->object()};
    for (Object* part : parts) {
        // A pulse may be under way, and the punch has to start from scale 1 rather than from a
        // half-finished size.
        killTweens(*part);
        part->setScale(1);
        punchScale(*part, Vec2(1.05f), 0.5s);
    }
    co_await 0.5s;
    for (Object* part : parts) part->setScale(1);
    if (!Attack::isRaid() || !tressureBox) co_return;
    img->setEnabled(false);
    showChest(true);
    co_await endOfFrame();
    tresureBoxAnimator->setInteger(AnimatorConstants::State,
                                   isOpened ? AnimatorConstants::TRESsURE_COINS : AnimatorConstants::TRESsURE_EMPTY);
}

void BuildingDetailHandler::onStep() {
    const bool playing = isIn(State::State_Play);
    // A card of the HUD is up before the play starts, and has no price to show meanwhile.
    if (isShowText && (playing || isIngameHUdControl || isIn(State::State_Result))) {
        const bool isChest = type == zephrun::BuildingType::B_Tressure;
        txt->setText(times(isChest ? 1 : TornadoMover::Instance().destroyedCount(type)));
        txt->setEnabled(true);
    }
    if (!playing) return;
    const BuildingController* aimedAt = TornadoMover::Instance().directionController;
    // The card is highlighted while the tornado aims at a building of its kind, until the
    // objective is completed.
    isHighliging = aimedAt && aimedAt->type == type && !ObjectiveHandler::isObjectiveCompleted();
}

void BuildingDetailHandler::onEnable() {
    if (handleTransparancy) img->sprite = LoadAllAssets::Transparant();
    txt->setEnabled(false);
    if (rewardtext) rewardtext->object().setActive(false);
}

void BuildingDetailHandler::onDisable() {
    // Not the catalogue's transparent picture: at the end of the game the catalogue may be gone already.
    if (img) img->sprite = {};
    setCracked(false);
    // A scaling still under way could otherwise grow the card again after the reset to zero.
    killTweens(object());
    object().setScale(0);
    showChest(false);
}

void BuildingDetailHandler::setButonBg(Sprite sp) {
    buttonBg->sprite = std::move(sp);
}

void BuildingDetailHandler::setBackgroundColorOfBg(Color color) {
    background->color = color;
}

void BuildingDetailHandler::setRewardText(std::string_view value) {
    rewardtext->setText(value);
}

void BuildingDetailHandler::resetSprite() {
    img->sprite = LoadAllAssets::Transparant();
    isTessureBox = false;
}

void BuildingDetailHandler::unscale() {
    if (object().active()) scaleTo(object(), 0, Beat);
}

void BuildingDetailHandler::setCracked(bool cracked) {
    if (!crackAnimator) return;
    crackAnimator->setInteger(AnimatorConstants::State,
                              cracked ? AnimatorConstants::CRACK : AnimatorConstants::CRACK_IDLE);
}

void BuildingDetailHandler::showChest(bool shown) {
    if (tressureBox) tressureBox->setActive(shown);
}

}  // namespace zephrun

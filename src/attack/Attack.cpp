/*
 * Answers the questions and plays the small effects that the parts of an attack share. It keeps no
 * state: each answer is read afresh from the engine, the interface, the tutorial or the profile.
 * Only countUp() lasts beyond its call, as a routine that takes one step a frame.
 */
#include "attack/Attack.h"

#include "core/engine/GameEngine.h"
#include "core/mainscreen/UIHandler.h"
#include "core/records/PlayerProfile.h"
#include "core/text/StringConstants.h"
#include "core/tutorial/FtueManager.h"
#include "core/util/Util.h"
#include "platform/data/Numbers.h"
#include "platform/motion/Tween.h"
#include "platform/ui/Text.h"
#include "village/build/NewPieces.h"
#include "village/grid/Grid.h"
#include "village/levels/LoadAllAssets.h"
#include "village/objects/BuildingController.h"

namespace zephrun {

bool Attack::isPlaying() {
    return GameEngine::Instance().EngineState() == State::State_Play;
}

bool Attack::isHeldByInterface() {
    return UIHandler::isUiActive || UIHandler::isInPause || FtueManager::isHelpShowing();
}

bool Attack::isRaid() {
    return GameEngine::Instance().attackMode == ATTACK_MODE::MODE_RAID;
}

int Attack::multiplier() {
    return PlayerProfile::getActualMultipler(true);
}

std::string Attack::betText() {
    return StringConstants::BET + " X" + std::to_string(multiplier());
}

std::string Attack::coinsText(double amount) {
    return Util::getCurrencyString(saturate(amount)) + " " + StringConstants::Coins;
}

BuildingController* Attack::place(BuildingType kind, const std::function<Cell(int, int)>& choose, bool doJump) {
    const BuildingTemplate* model = LoadAllAssets::Instance().getBuildingObj(kind);
    if (!model) return nullptr;
    const Cell cell = choose(model->Width(), model->Height());
    return GameEngine::Instance().placeMapObject(NewPieces::recordFor(*model, cell), doJump);
}

Routine Attack::countUp(Ref<Text> text, int64_t target, Seconds time, std::function<void(int64_t)> shown) {
    // Starting from the text itself lets a new count carry on from whatever an earlier one left
    // there.
    const int64_t start = Util::parseCurrencyValue(text->text());
    for (float elapsed = 0; elapsed < time.count(); elapsed += Time::delta()) {
        const int64_t amount = saturate(Util::Lerp(start, target, elapsed / time.count()));
        text->setText(Util::getCurrencyString(amount));
        if (shown) shown(amount);
        co_await nextFrame();
    }
    // The loop ends before the full time, so its last amount may fall short of the target. A time
    // of zero skips the loop and shows the target at once.
    text->setText(Util::getCurrencyString(target));
}

void Attack::punch(Object& object, Seconds time, int vibrato) {
    // At full strength a counter would cover its neighbours.
    constexpr Vec2 Strength{0.35f};
    // A running punch would go on writing the scale, so it must end before the reset; without the
    // reset the new one would spring from a half-finished size.
    killTweens(object);
    object.setScale(1);
    punchScale(object, Strength, time, vibrato);
}

}  // namespace zephrun

/*
 * Runs the steering lessons of the tutorial. steerInTutorial applies the rule of the current step
 * and tells its caller whether the tornado may move in this frame, while finishTutorialTurn ends a
 * step by time or by the angle turned. Progress is measured from the time and place that
 * markForTutorial stores, and in degrees counted clockwise, so a reversed turn makes the reading
 * fall. The remaining methods reset the course and report the taps.
 */
#include "attack/tornado/TornadoMover.h"

#include "attack/hud/InGameHudController.h"
#include "core/text/StringConstants.h"
#include "core/tutorial/FtueManager.h"
#include "core/util/Util.h"
#include "platform/draw/SpriteRenderer.h"
#include "services/analytics/CustomAnalytics.h"

namespace zephrun {

namespace {

using enum ACTION_TO_DO;

// How long the clockwise turn is watched before its step ends by itself.
constexpr int64_t WatchMillis = 5000;
/// How long a press or a release must last to count.
constexpr int64_t SettleMillis = 1000;
// Three quarters of a circle, measured as touchAngle minus currentAngle: a press at 90 that has
// turned back to -180 makes 270.
constexpr float ReverseTurnDegrees = 270;

int64_t millisSinceMark() {
    return Util::getCurrentMillis() - FtueManager::helpShowStartTime;
}

// The index is read after the help is marked as done, so the event carries the step that is
// current at that moment.
void finishStep(const std::string& message) {
    FtueManager::callHelpActionDone(false);
    CustomAnalytics::logFtueEvent(static_cast<int>(FtueManager::FtueIndex()), message);
}

}  // namespace

void TornadoMover::markForTutorial() const {
    FtueManager::helpShowStartTime = Util::getCurrentMillis();
    FtueManager::currentPos = object().position();
}

void TornadoMover::resetTurnGauge() {
    touchAngle = currentAngle = 0;
    FtueManager::Instance().setFill(0);
}

bool TornadoMover::steerInTutorial() {
    bool moves = true;
    switch (FtueManager::FtueIndex()) {
        case TORNADO_CLOCKWISE_ACTION: direction = -1; break;
        case TORNADO_ANTI_CLOCKWISE_ACTION: moves = steerInReverse(); break;
        case TORNADO_VARY_TIME_OF_TAP_ACTION: moves = steerAlternately(); break;
        default: break;
    }
    // The arrow is refreshed even in a frame in which the tornado must stand still.
    setDirectionalArrows(direction);
    return moves;
}

// While pressed, the tornado moves on and the gauge shows the degrees turned back so far. While
// released, it may circle until it is near the marked place again.
bool TornadoMover::steerInReverse() {
    constexpr float NearPress = 0.5f, BackAtStart = 1.5f;
    FtueManager& tutorial = FtueManager::Instance();
    const float distance = glm::distance(object().position(), FtueManager::currentPos);
    if (isPressed) {
        if (millisSinceMark() < SettleMillis && distance <= NearPress) {
            tutorial.disableCurrentHelp(false);
            tutorial.setActionUIText(StringConstants::AntiClockwiseText1, TORNADO_ANTI_CLOCKWISE_ACTION);
        }
        currentAngle = headingInDegrees();
        tutorial.setFill(touchAngle - currentAngle);
        return true;
    }
    // The wait is needed because just after the mark the distance is still close to 0, which would
    // pass for a finished circle.
    if (millisSinceMark() <= SettleMillis || distance > BackAtStart) return true;

    // A whole circle without a press: explain it again.
    FtueManager::setFtueIndex(TORNADO_ANTI_CLOCKWISE);
    tutorial.showCurrentHelp();
    resetTurnGauge();
    return false;
}

bool TornadoMover::steerAlternately() {
    direction = isShowReverse ? 1 : -1;
    // The tornado stands still for as long as the press is not the one that this swing wants.
    if (isPressed != isShowReverse) return false;
    currentAngle = headingInDegrees();
    // From startAngle 0 the first swing runs to about 135 without a press; the next is measured
    // from there and, with the press held, runs back to about 0.
    if (std::abs(startAngle - currentAngle) < CourseSwingDegrees) return true;

    isShowReverse = !isShowReverse;
    startAngle = currentAngle;
    markForTutorial();
    if (isShowReverse) {
        FtueManager::Instance().setActionUIText(StringConstants::Touch_screen, TORNADO_VARY_TIME_OF_TAP_ACTION);
    } else {
        FtueManager::Instance().setActionUIText(StringConstants::Release_touch, TORNADO_CLOCKWISE_ACTION);
    }
    InGameHudController::animateIngameTornadoButtonContinueslyStatic(isShowReverse);
    return false;
}

// The clockwise step needs only time to pass. The reverse step needs the press still held, more
// than a second since the mark, and the full turn.
void TornadoMover::finishTutorialTurn() {
    if (FtueManager::isAt(TORNADO_CLOCKWISE_ACTION) && millisSinceMark() >= WatchMillis) {
        finishStep("Tornado clockwise help complete");
    } else if (FtueManager::isAt(TORNADO_ANTI_CLOCKWISE_ACTION) && isPressed && millisSinceMark() > SettleMillis &&
               touchAngle - currentAngle >= ReverseTurnDegrees) {
        finishStep("Tornado Anti clockwise help complete");
    }
}

// Each call turns the arrow one step further, so the pace depends on one call a frame. The
// negative width mirrors the arrow for the clockwise sense.
void TornadoMover::setDirectionalArrows(int sense) {
    constexpr float TurnPerFrame = 5, Size = 2;
    if (!arrowSpriteRenderer->enabled()) return;
    const bool clockwise = sense == -1;
    arrowSpriteRenderer->color = clockwise ? clockwiseColor : anticlockwiseColor;
    arrowSpriteRenderer->object().rotate(clockwise ? -TurnPerFrame : TurnPerFrame);
    arrowSpriteRenderer->object().setScale({clockwise ? -Size : Size, Size});
}

void TornadoMover::resetTornadoToInitialPostion() {
    pressedCounter = 0;
    pathObject->setActive(true);
    FtueManager::Instance().setActionUIText(StringConstants::Please_wait, TORNADO_CLOCKWISE_ACTION);
    stopParticles();
    object().setPosition(initialPostion);
    // Both angles go to 0 together, so the first swing is measured from the heading that the
    // tornado restarts with.
    _angle = startAngle = 0;
    isShowReverse = false;
    FtueManager::currentPos = initialPostion;
    playParticles(true);
    followWithCamera();
}

void TornadoMover::disablepathObject() {
    pathObject->setActive(false);
}

// Takes the count and sets it to 0 in one go. resportDestroyAllTrees shares the counter, so taps
// reported by one are not reported again by the other.
void TornadoMover::reportTouchesCount() {
    CustomAnalytics::Instance().continusosTapEvernt(std::exchange(pressedCounter, 0), hasTriedDragging);
}

void TornadoMover::resportDestroyAllTrees() {
    CustomAnalytics::Instance().continusosTapEverntDuringDestroyAllTrees(std::exchange(pressedCounter, 0),
                                                                         hasTriedDragging);
}

}  // namespace zephrun

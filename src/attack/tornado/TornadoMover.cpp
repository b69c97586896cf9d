/*
 * Moves the tornado over the grid, steers it by a single button and keeps the camera and the
 * drawing order with it. ResetTornado puts it at the start of its entry path and PlayParticles
 * flies it in; the end of that routine sets the play state. From then on a step turns it, tests
 * its cell, moves it and takes the camera along. A held button turns it one way, a released one
 * the other. Stun, tutorial and interface can end a step before anything moves.
 */
#include "attack/tornado/TornadoMover.h"

#include "attack/Attack.h"
#include "attack/defences/DefenceController.h"
#include "attack/hud/InGameHudController.h"
#include "core/base/LayerConstants.h"
#include "core/engine/GameEngine.h"
#include "core/engine/ScriptedMatches.h"
#include "core/sound/SoundManager.h"
#include "core/tutorial/FtueManager.h"
#include "core/util/Util.h"
#include "platform/draw/Camera.h"
#include "platform/draw/SpriteRenderer.h"
#include "platform/input/Input.h"
#include "platform/motion/ParticleSystem.h"
#include "platform/ui/Image.h"
#include "services/analytics/AnalyticsData.h"
#include "village/camera/CameraController.h"
#include "village/grid/Depth.h"
#include "village/grid/Grid.h"
#include "village/inventory/DefenceManager.h"
#include "village/levels/LoadAllAssets.h"
#include "village/objects/BuildingController.h"

namespace zephrun {

namespace {

constexpr int StartingStrength = 3;
constexpr float ShakeReach = 0.08f;
/// Quarter turns can circle on the shore for good; after so many the tornado heads back.
constexpr int MaxFramesOffShore = 8;

// A wall covers rows by its width and columns by its height, counted from its own node: at (4, 7)
// with width 2 and height 1 it covers (4, 7) and (5, 7).
bool isUnderWall(const ANode& cell) {
    return std::ranges::any_of(GameEngine::Instance().defenceControllers, [&cell](const auto& defence) {
        if (!defence || defence->type != DEFENCE_TYPE::NON_CROSSABBLE_WALLS || !defence->Node()) return false;
        const int row = cell.gridX - defence->Node()->gridX, col = cell.gridY - defence->Node()->gridY;
        return row >= 0 && row < defence->Width() && col >= 0 && col < defence->Height();
    });
}

}  // namespace

int TornadoMover::getLayerValue(int, int row, int col) {
    return Depth::layerValue(row, col);
}

int TornadoMover::sortingOrderOn(const ANode& cell) {
    return Depth::sortingOrder(cell.gridX, cell.gridY);
}

void TornadoMover::onCreate() {
    initialTornadoStrenght = tornadoStrength;
    applyStrength();
}

void TornadoMover::buttonPressed() {
    isPressed = true;
    ++pressedCounter;
    markForTutorial();
    touchAngle = headingInDegrees();
    InGameHudController::animateIngameTornadoButtonContinueslyStatic(false);
}

void TornadoMover::buttonReleased() {
    isPressed = false;
    markForTutorial();
    resetTurnGauge();
}

// Only marks the start; waitOutStun ends it from onStep. Another stun in the meantime starts the
// time again.
void TornadoMover::stunTornado() {
    stun = true;
    stunStartTime = Util::getCurrentMillis();
    playTrailParticle(false);
}

void TornadoMover::onStep() {
    const bool playing = Attack::isPlaying();
    if (!playing) topLeft->setEnabled(false);
    if (Attack::isHeldByInterface()) return;
    if (!playing && isPLayingStartAnim) holdCameraForEntry();
    // The tutorial is in play from the start, also while the entry carries the tornado.
    if (!playing || isPLayingStartAnim || !waitOutStun()) return;

    readScreenPress();
    direction = isPressed ? 1 : -1;
    if (!FtueManager::isFtueComplete() && !steerInTutorial()) return;
    const bool onCourse = FtueManager::isAt(ACTION_TO_DO::TORNADO_VARY_TIME_OF_TAP_ACTION);
    // On the tutorial's course the turn is a fixed amount for each step, so it does not depend on
    // the frame rate.
    _angle += rotateSpeed * direction * (onCourse ? CourseTurnSeconds : Time::delta());

    const Vec2 position = object().position();
    ANode* cell = Grid::Instance().NodeFromWorldPointToIsoPoint(position);
    if (!cell) return;
    // Must come before the move, which uses the heading as corrected here.
    turnOnCell(*cell);
    Grid::Instance().addGameObjetToNode(cell);
    finishTutorialTurn();

    object().setPosition(position + stepAlong(_angle) * radius);
    followWithCamera();
    showArrowDirection();
}

// The camera has to be put back before the offset is measured from it. As the offset is taken to
// the end of the entry path, followWithCamera can take over there without a jump.
void TornadoMover::holdCameraForEntry() {
    CameraController::Instance().setCameraSize(entryZoom);
    CameraController::Instance().resetToInitialPostion(true, false);
    calculateCameraOffset(true);
}

// True when the tornado may move. The direction still follows the button during a stun, as
// TornadoFunnel spins its dust by it.
bool TornadoMover::waitOutStun() {
    if (!stun) return true;
    direction = isPressed ? 1 : -1;
    const auto lasted = static_cast<float>(Util::getCurrentMillis() - stunStartTime);
    if (lasted < DefenceManager::tesla_Stun_Time * Util::SECONDS_TO_MILLISECEOND) return false;
    playTrailParticle(true);
    stun = false;
    return true;
}

void TornadoMover::readScreenPress() {
    // A beginner steers by the button alone.
    if (ScriptedMatches::areAtTheirGentlest()) return;
    if (Input::pressed() && !isPressed) InGameHudController::mouseEventStatic(true);
    // Not only the release itself, which may have come during a stun or under a page.
    if (!Input::held() && isPressed) InGameHudController::mouseEventStatic(false);
}

void TornadoMover::turnOnCell(const ANode& cell) {
    const Vec2 position = object().position();
    // The cell's centre, not the point last passed: a point in a narrow corner lies between two steps, and a tornado
    // aimed back at it would step across it for good.
    if (cell.CanMoveTornado) lastOpenPoint = cell.position;
    // Counts blocked steps in a row; an open cell or a wall's footprint sets it back to 0. The
    // first 8 make a quarter turn each, and from the 9th on the tornado is aimed at the last open
    // point.
    framesOffShore = !cell.CanMoveTornado && !isUnderWall(cell) ? framesOffShore + 1 : 0;
    if (framesOffShore > MaxFramesOffShore) {
        const Vec2 back = lastOpenPoint - position;
        // The screen's height is stretched back before the angle is taken: at a Foreshortening of
        // 0.5, an offset of (1, 0.5) means 45 degrees.
        _angle = std::atan2(back.y / Foreshortening, back.x);
    } else if (!cell.CanMoveTornado) {
        _angle += direction * Pi / 2;
    }
}

void TornadoMover::followWithCamera() {
    // Worked out afresh from the tornado each time, so the shake to either side never adds up. The
    // clamp comes last, so the shake cannot undo it.
    Vec2 position = object().position() - offset;
    const auto isBuilding = [](const auto& touched) { return touched && Util::isBuilding(touched->type); };
    if (std::ranges::any_of(controllersColliding, isBuilding)) {
        position.x += reverse ? -ShakeReach : ShakeReach;
        reverse = !reverse;
    }
    CameraController::mainCamera->object().setPosition(position);
    CameraController::Instance().clampPostion();
}

void TornadoMover::onLateStep() {
    constexpr int TrailOffset = -10;
    if (!Attack::isPlaying()) return;
    const ANode* cell = Grid::Instance().NodeFromWorldPointToIsoPoint(object().position());
    if (!cell) return;

    // Things that have gone since they were touched leave empty references, which the loop below
    // would otherwise follow.
    std::erase_if(controllersColliding, [](const auto& touched) { return !touched; });
    SortingOrder = sortingOrderOn(*cell);
    for (const auto& touched : controllersColliding) SortingOrder = std::max(SortingOrder, touched->SortingOrder);
    sortInto(controllersColliding.empty() ? LayerConstants::Layer_Map_Objects : LayerConstants::Layer_Tornado);
    // Has to come after sortInto, which gives the trail the same order as the other parts. With a
    // highest order of 55, those lie at 56 and the trail at 45.
    trailRendere->sortingOrder = SortingOrder + TrailOffset;
}

void TornadoMover::sortInto(platform::SortingLayer layer) {
    SortingLayer = layer;
    for (Drawable* part : {trailRendere.get(), dustrenderer.get(), particleRendere.get(), particleRendere2.get()}) {
        part->sortingLayer = layer;
        part->sortingOrder = SortingOrder + 1;
    }
}

bool TornadoMover::ResetTornado(bool isGamePlay) {
    constexpr size_t MostContacts = 64;
    // An entry still under way would go on moving the tornado and later set the play state, so it
    // is stopped before anything is put back.
    stopAllRoutines();
    killTweens(object());
    stopParticles();
    arrowSpriteRenderer->setEnabled(false);
    topLeft->setEnabled(false);
    entryZoom = CameraController::ZoomBounds[2];
    isPLayingStartAnim = false;
    particle->color = LoadAllAssets::Instance().getTornadoColor();
    blowingLeavesParticle->color = LoadAllAssets::Instance().getBlowingLeavesColor();

    // The path's last point is replaced, so vectorPath must not be empty. The same point is the
    // one to head back to until a step finds another open cell.
    lastOpenPoint = vectorPath.back() = isGamePlay && AnalyticsData::totalMatches > 1 ? findEntryEnd() : initialPostion;
    object().setPosition(initialComePostion);

    buildingsDestroyed.clear();
    controllersColliding.clear();
    controllersColliding.reserve(MostContacts);
    tressUreOpenedCount = tressUreOpenedCountWithTressure = framesOffShore = 0;
    direction = -1;
    isPressed = stun = false;
    _angle = 0;
    tornadoStrength = StartingStrength;
    changeStrength();
    return isGamePlay;
}

// Asks for ever less room, 3, then 2, then 1, and takes the first answer that lies on the grid; if
// none does, the initial position is used.
Vec2 TornadoMover::findEntryEnd() const {
    for (const int room : {3, 2, 1}) {
        const Cell cell = Util::getDistancedPointFromCcenter(BuildingType::B1, room, room, Grid::SearchPasses, true, 0,
                                                             0, GameEngine::Instance().mapObjects, true);
        if (const ANode* node = Grid::Instance().GetNode(cell.row, cell.col)) return node->position;
    }
    return initialPostion;
}

void TornadoMover::calculateCameraOffset(bool isGameplay) {
    offset = (isGameplay ? vectorPath.back() : initialPostion) - CameraController::mainCamera->object().position();
}

void TornadoMover::PlayParticles() {
    showParticles(true);
    restartWind();
    startRoutine(playParticlesRutine());
}

// The flight takes 1.5 s and play begins after 2 s, which leaves half a second at rest. The zoom
// is only stored here; holdCameraForEntry applies it from onStep.
Routine TornadoMover::playParticlesRutine() {
    constexpr Seconds FlightTime = 1.5s;
    isPLayingStartAnim = true;
    arrowSpriteRenderer->setEnabled(false);
    // It sweeps in over whatever stands in its way.
    sortInto(LayerConstants::Layer_Tornado);
    moveAlong(object(), vectorPath, FlightTime);
    tweenValue(*this, entryZoom, CameraController::ZoomBounds[1], FlightTime, [this](float zoom) { entryZoom = zoom; });
    co_await 2s;
    playParticles(!FtueManager::isFtueComplete());
    isPLayingStartAnim = false;
    GameEngine::Instance().setEngineState(State::State_Play);
}

void TornadoMover::playParticles(bool enableArrowSprite) {
    showParticles(true);
    if (enableArrowSprite) arrowSpriteRenderer->setEnabled(true);
}

void TornadoMover::stopParticles() {
    showParticles(false);
}

void TornadoMover::showParticles(bool shown) {
    for (const auto& system : {particle, particle2, blowingLeavesParticle, trailParticle, fogParticle}) {
        system->object().setActive(shown);
    }
}

void TornadoMover::playTrailParticle(bool play) {
    trailParticle->object().setActive(play);
}

}  // namespace zephrun

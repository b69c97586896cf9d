/*
 * Moves and zooms the camera and keeps it within the level's bounds. Each frame in the village it
 * either follows the edited object or reads touch or mouse input; outside the village it drops any
 * gesture under way. A press records where a pan starts, further moves drag the map, and a quick
 * release starts a glide routine that slows down by itself. Size changes go through setCameraSize,
 * which recomputes the clamp box, and moves end in clampPostion.
 */
#include "village/camera/CameraController.h"

#include "attack/tornado/TornadoMover.h"
#include "core/engine/GameEngine.h"
#include "core/mainscreen/UIHandler.h"
#include "core/util/Util.h"
#include "platform/draw/Camera.h"
#include "platform/input/Input.h"
#include "village/grid/Grid.h"
#include "village/objects/MapPiece.h"

namespace zephrun {

namespace {

/// Smaller moves of the pointer add up until they pass this, in screen units.
constexpr float PanThreshold = 1.5f;
/// A swipe shorter than this is a flick.
constexpr double FlickSeconds = 0.3;
/// The share of a flick's length that a glide at full speed covers in a frame.
constexpr float ScrollSpeed = 0.06f;
// Touch counts screen units and the mouse counts wheel notches: fingers that spread by 100 units
// take 3 off the camera's size, while one notch takes off 1.
constexpr float ZoomSpeedTouch = 0.03f, ZoomSpeedMouse = 1;
/// The share of the wheel's turn that is zoomed in each frame.
constexpr float WheelEasing = 0.3f;

/// How the camera follows the edited object while it is held, and once it is let go.
constexpr float HeldSlack = 2, HeldSpeed = 7, ReleasedSlack = 0.5f, ReleasedSpeed = 21;
/// A mouse drags freely within this share of the view; nearer the edge the map scrolls along.
constexpr float MouseFreeShare = 0.7f;

/// Unlike std::clamp, safe when rounding has put the bounds the wrong way round.
float clampBetween(float value, float low, float high) {
    return low >= high ? (low + high) / 2 : std::clamp(value, low, high);
}

}  // namespace

void CameraController::onCreate() {
    mainCamera = object().get<Camera>();
    isMoving = false;
    CalculateCameraClamp();
}

void CameraController::setBounds(const Rect& bounds) {
    BoundsX = {bounds.min.x, bounds.max.x};
    BoundsY = {bounds.min.y, bounds.max.y};
    setCameraSize(mainCamera->orthographicSize);
}

void CameraController::CalculateCameraClamp() {
    clampedAspect = mainCamera->aspect();
    const Rect bounds{{BoundsX[0], BoundsY[0]}, {BoundsX[1], BoundsY[1]}};
    // The camera stays half a view away from each bound. At size 5 and aspect 1.6 that is 8
    // sideways and 5 up and down, so the default bounds leave -3.5 to 3.5 and 20.4 to 24.43.
    clampBox = bounds.grown(-mainCamera->orthographicSize * Vec2(clampedAspect, 1));
}

void CameraController::clampPostion() {
    const Vec2 position = object().position();
    object().setPosition({clampBetween(position.x, clampBox.min.x, clampBox.max.x),
                          clampBetween(position.y, clampBox.min.y, clampBox.max.y)});
}

void CameraController::moveBy(Vec2 distance) {
    object().setPosition(object().position() + distance);
    clampPostion();
}

void CameraController::resetToInitialPostion(bool isGameplay, bool setSize) {
    const TornadoMover& tornado = TornadoMover::Instance();
    initialPosition = isGameplay && !tornado.vectorPath.empty() ? tornado.vectorPath.back() : tornado.initialPostion;
    stopGlide();
    if (setSize) setMaxCameraSize(isGameplay);
    object().setPosition(initialPosition);
    clampPostion();
}

void CameraController::setMaxCameraSize(bool isGameplay) {
    setCameraSize(ZoomBounds[isGameplay ? 2 : 1]);
}

void CameraController::setCameraSize(float size) {
    // In a very wide window even the usual sizes would look past the bounds.
    const float fitting = std::min((BoundsX[1] - BoundsX[0]) / mainCamera->aspect(), BoundsY[1] - BoundsY[0]) / 2;
    // The fitting size wins over the zoom limits, even below the smallest. With the default
    // bounds, 23 by 14.03, and aspect 1.6 it is 14.03 / 2 = 7.015, so a request for 10 ends there.
    mainCamera->orthographicSize = std::min(std::clamp(size, ZoomBounds[0], ZoomBounds[2]), fitting);
    CalculateCameraClamp();
    clampPostion();
}

void CameraController::enableEnvirnonMent(Envirnonment environMent) {
    const State state = GameEngine::Instance().EngineState();
    const bool inVillage = state == State::State_menu || state == State::State_Go_To_Main_Menu;
    snowObject->setActive(inVillage && environMent == Envirnonment::SNOW);
    rainEffect->setActive(inVillage && environMent == Envirnonment::Rain);
}

Rect CameraController::OrthographicBounds(const Camera& camera, Vec2 position) {
    return Rect{position, position}.grown(camera.orthographicSize * Vec2(camera.aspect(), 1) / 2.0f);
}

void CameraController::onStep() {
    if (mainCamera->aspect() != clampedAspect) setCameraSize(mainCamera->orthographicSize);
    const bool inVillage = GameEngine::Instance().EngineState() == State::State_menu && !UIHandler::isUiActive;
    if (!inVillage || GameEngine::isInEditMode()) {
        // The input state is dropped, so that no old pan, wheel turn or glide resumes when the
        // village takes input again.
        isPanning = wasZoomingLastFrame = false;
        wheelLeft = 0;
        stopGlide();
        if (inVillage) followEditedPiece();
        return;
    }
    Input::usesTouch() ? HandleTouch() : HandleMouse();
}

void CameraController::followEditedPiece() {
    const MapPiece& piece = *GameEngine::editedPiece();
    // The camera aims half the object's height above its position, in whole cells: a height of 5
    // gives 2.
    const int cellsUp = piece.height / 2;
    const Vec2 way = piece.object().position() + Vec2(0, Grid::Instance().Height * cellsUp) - object().position();
    const bool held = piece.IsSelected();
    if (glm::length(way) <= (held ? HeldSlack : ReleasedSlack)) return;

    const Rect freeRoom = Rect{}.grown(mainCamera->view().size() * (MouseFreeShare / 2));
    if (held && !Input::usesTouch() && freeRoom.contains(way)) return;
    moveBy(normalized(way) * (held ? HeldSpeed : ReleasedSpeed) * Time::delta());
}

void CameraController::HandleTouch() {
    const std::span<const Touch> touches = Input::touches();
    // After a pinch the finger that stays down does not pan, as the pinch has ended the pan and
    // only a new touch begins one.
    if (touches.size() == 2) return pinch(touches[0].position, touches[1].position);
    wasZoomingLastFrame = false;
    if (touches.size() != 1) return;

    const Touch& touch = touches.front();
    if (touch.phase == Touch::Phase::Began) {
        panFingerId = touch.finger;
        beginPan(touch.position);
    }
    if (!isPanning || touch.finger != panFingerId) return;
    if (touch.phase == Touch::Phase::Moved) PanCamera(touch.position);
    if (touch.phase == Touch::Phase::Ended) scrollCamera(touch.position);
}

void CameraController::pinch(Vec2 first, Vec2 second) {
    isPanning = false;
    stopGlide();
    // The first frame of a pinch has no earlier distance to compare with, so it only stores the
    // positions.
    if (wasZoomingLastFrame) {
        ZoomCamera(glm::distance(first, second) - glm::distance(lastZoomPositions[0], lastZoomPositions[1]),
                   ZoomSpeedTouch);
    }
    lastZoomPositions = {first, second};
    wasZoomingLastFrame = true;
}

void CameraController::HandleMouse() {
    if (Input::pressed()) beginPan(Input::pointer());
    if (isPanning && Input::held()) PanCamera(Input::pointer());
    if (isPanning && Input::released()) scrollCamera(Input::pointer());
    if (Input::wheel() != 0 && !Util::IsPointerOverUIObject()) wheelLeft += Input::wheel();
    if (wheelLeft != 0) zoomByWheel();
}

// The point under the mouse stays where it is.
void CameraController::zoomByWheel() {
    // One notch is zoomed as 0.3, 0.21, 0.147 and so on. A remainder under 0.02 is used up at
    // once, so that the easing comes to an end.
    const float notches = std::abs(wheelLeft) < 0.02f ? wheelLeft : wheelLeft * WheelEasing;
    wheelLeft -= notches;
    const Vec2 before = mainCamera->screenToWorld(Input::pointer());
    ZoomCamera(notches, ZoomSpeedMouse);
    moveBy(before - mainCamera->screenToWorld(Input::pointer()));
}

void CameraController::ZoomCamera(float offset, float zoomSpeed) {
    if (offset != 0 && !GameEngine::CurrentController())
        setCameraSize(mainCamera->orthographicSize - offset * zoomSpeed);
}

// Only a press on the map starts a pan, which then goes on under the interface too.
void CameraController::beginPan(Vec2 point) {
    isPanning = !Util::IsPointerOverUIObject();
    if (!isPanning) return;
    // The first point moves along with the drag, while the second keeps the start so that the
    // whole swipe can be measured on release.
    lastPanPosition = lastScrollPostion = point;
    startTime = Time::now();
    stopGlide();
}

void CameraController::PanCamera(Vec2 point) {
    if (glm::distance(point, lastPanPosition) <= PanThreshold) return;
    moveBy(mainCamera->screenToWorld(lastPanPosition) - mainCamera->screenToWorld(point));
    lastPanPosition = point;
}

void CameraController::scrollCamera(Vec2 point) {
    isPanning = false;
    stopGlide();
    scrollOffset = mainCamera->screenToViewport(lastScrollPostion) - mainCamera->screenToViewport(point);
    lastScrollPostion = point;
    // At least one frame is assumed, so that the division below never meets a zero time.
    const double swipeTime = std::max<double>(Time::now() - startTime, Time::FrameSeconds);
    if (swipeTime >= FlickSeconds || scrollOffset == Vec2(0)) return;
    isMoving = true;
    // The speed is in views per second, at most 1: a swipe over 0.15 of the view in 0.2 s gives
    // 0.75.
    speed = static_cast<float>(std::min(glm::length(scrollOffset) / swipeTime, 1.0));
    glide = startRoutine(MoveCamera());
}

// The speed falls by 1 per second, so a glide lasts about a second at most. The offset is a share
// of the view, and the view's size turns it into world units.
Routine CameraController::MoveCamera() {
    while (speed > 0) {
        speed = std::max(0.0f, speed - Time::delta());
        moveBy(scrollOffset * mainCamera->view().size() * ScrollSpeed * speed);
        co_await nextFrame();
        isMoving = false;
    }
    isMoving = false;
}

// Stopping the routine skips its last line, so the flag is cleared here. In scrollCamera this has
// to run before the new speed is set, which it would otherwise wipe out.
void CameraController::stopGlide() {
    isMoving = false;
    speed = 0;
    glide.stop();
}

}  // namespace zephrun

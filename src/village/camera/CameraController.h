#pragma once

#include <array>

#include "core/base/Singleton.h"
#include "village/camera/Envirnonment.h"

namespace zephrun {

/// Moves the map's camera. In the village it pans, glides, zooms and follows the edited object; in an attack the
/// tornado leads it. The view never leaves the level's bounds.
class CameraController : public Singleton<CameraController> {
public:
    /// On the same object as the controller.
    static inline Ref<Camera> mainCamera;
    /// The smallest size, the village's, and the largest.
    static constexpr std::array<float, 3> ZoomBounds{4, 10, 12};
    /// A glide is starting; the village's input waits.
    static inline bool isMoving = false;

    Ref<Object> rainEffect, snowObject;
    /// Where the last reset put it.
    Vec2 initialPosition{0};
    /// The part of the world that the view stays inside.
    std::array<float, 2> BoundsX{-11.5f, 11.5f}, BoundsY{15.4f, 29.43f};

    void setBounds(const Rect& bounds);
    void CalculateCameraClamp();
    void clampPostion();
    /// To the tornado's entry point for an attack, else to its start position.
    void resetToInitialPostion(bool isGameplay, bool setSize);
    void setMaxCameraSize(bool isGameplay);
    void setCameraSize(float size);
    void enableEnvirnonMent(Envirnonment environMent);

    /// A positive offset zooms in.
    void ZoomCamera(float offset, float zoomSpeed);
    void PanCamera(Vec2 point);
    /// The end of a pan: a quick one glides on.
    void scrollCamera(Vec2 point);
    void HandleTouch();
    void HandleMouse();
    static Rect OrthographicBounds(const Camera& camera, Vec2 position);

protected:
    void onCreate() override;
    void onStep() override;

private:
    void followEditedPiece();
    void beginPan(Vec2 point);
    void pinch(Vec2 first, Vec2 second);
    void zoomByWheel();
    void moveBy(Vec2 distance);
    Routine MoveCamera();
    void stopGlide();

    /// The box that the camera's position stays inside.
    Rect clampBox;
    float clampedAspect = 0;
    Vec2 lastPanPosition{0}, lastScrollPostion{0};
    bool isPanning = false;
    int panFingerId = 0;
    double startTime = 0;
    bool wasZoomingLastFrame = false;
    std::array<Vec2, 2> lastZoomPositions{};
    /// Wheel notches that are still to be zoomed, over the next few frames.
    float wheelLeft = 0;
    float speed = 0;
    Vec2 scrollOffset{0};
    RoutineHandle glide;
};

}  // namespace zephrun

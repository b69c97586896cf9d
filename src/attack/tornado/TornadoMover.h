#pragma once

#include <map>

#include "core/base/Runtime.h"
#include "platform/draw/Drawable.h"
#include "platform/motion/Tween.h"

namespace zephrun {

class ANode;
class BuildingController;
enum class BuildingType;

/// The tornado. It always moves along its heading, which turns clockwise, or anticlockwise while the player holds.
class TornadoMover : public Component {
public:
    /// What map objects and defences know its collider by.
    static constexpr std::string_view Tag = "Player";
    static constexpr int maxTornadoStreanght = 7;
    static constexpr int maxTornadoHealth = 100;
    /// Squeezes the vertical part of a step for the isometric view.
    static constexpr float Foreshortening = 0.75f;
    /// On the tutorial's course, each frame turns as if it were this long, and each swing goes this far.
    static constexpr float CourseTurnSeconds = 0.02f, CourseSwingDegrees = 135;
    /// The chests opened in this raid, and those of them that held coins.
    static inline int tressUreOpenedCount = 0;
    static inline int tressUreOpenedCountWithTressure = 0;

    static TornadoMover& Instance() { return *instance; }
    static TornadoMover* Existing() { return instance; }
    /// A step of length 1 along a heading in radians.
    static Vec2 stepAlong(float heading) { return {std::cos(heading), std::sin(heading) * Foreshortening}; }
    /// A cell's depth among the sprites of the map. `sizeX` is not read.
    static int getLayerValue(int sizeX, int row, int col);
    /// The tornado's base sorting order on a cell.
    static int sortingOrderOn(const ANode& cell);

    // The look

    /// The tutorial's arrow that shows the turning sense.
    Ref<SpriteRenderer> arrowSpriteRenderer;
    Color clockwiseColor, anticlockwiseColor;
    /// The guide arrow of the HUD, whose parent is turned, and the box around it that is kept on the screen.
    Ref<Image> topLeft;
    Ref<Object> topLeftTransofrm;
    Ref<Drawable> dustrenderer, particleRendere2, particleRendere, trailRendere;
    Ref<ParticleSystem> particle, particle2, blowingLeavesParticle, trailParticle, fogParticle;
    /// The course that the tutorial's steering step follows.
    Ref<Object> pathObject;

    // Settings

    /// The entry starts at initialComePostion and runs through these; the last is chosen for each map.
    std::vector<Vec2> vectorPath;
    Vec2 initialPostion{0}, initialComePostion{0};
    float damagePerSecondMin = 0, damagePerSecondMax = 0;
    float minRadius = 0, maxRadius = 0, minRotateSpeed = 0, maxRotateSpeed = 0;
    float maxStartSpeedParticle = 0;

    // What others read

    int tornadoStrength = 3;
    /// Within the current strength. It carries over from one attack to the next.
    float tornadoCurrentHealth = 0;
    /// Radians a second, and the length of one frame's step.
    float rotateSpeed = 3.5f, radius = 1;
    /// The heading in radians, anticlockwise from +x.
    float _angle = 0;
    /// -1 clockwise, +1 anticlockwise.
    int direction = -1;
    bool isPressed = false;
    /// The tutorial's steering step wants the press held.
    bool isShowReverse = false;
    int SortingOrder = 0;
    platform::SortingLayer SortingLayer;
    /// What the guide arrow points to.
    Ref<BuildingController> directionController;

    // Steering and motion

    void buttonPressed();
    void buttonReleased();
    void stunTornado();
    bool IsStun() const { return stun; }
    /// For an attack (true) or for the village and the tutorial; gives its argument.
    bool ResetTornado(bool isGamePlay);
    void calculateCameraOffset(bool isGameplay);
    /// Starts the entry, which ends in State_Play.
    void PlayParticles();
    void playParticles(bool enableArrowSprite);
    void stopParticles();
    void playTrailParticle(bool play);

    // Strength and pickups

    int TornadoStrength() const { return tornadoStrength; }
    float CurrentTornadoHealth() const { return tornadoCurrentHealth; }
    float MaxTornadoHealth() const { return maxTornadoHealth; }
    const std::map<BuildingType, int>& BuildingsDestroyed() const { return buildingsDestroyed; }
    /// How many of the kind were picked up in this attack.
    int destroyedCount(BuildingType type) const;
    /// Applies the strength to the motion, the look, the sound and the HUD.
    void changeStrength();
    float getDamagePerSecond() const;
    /// A hit on the tornado.
    void changeStrengthByValue(float value);
    void changeTornadoStrenghtToMax();
    /// The same, counted in the lifetime counters.
    void changeStrengthToMax();
    void addObject(BuildingType type, float addHealth, Color color, bool add);
    /// A pickup without debris.
    void addObjectNonObjective(BuildingType type, float addHealth, Color color, bool add);
    /// Debris without a pickup.
    void addDestroedObject(const Sprite& sp);
    void addTypeToDictionary(BuildingType type, bool add);
    void addBulidingColliding(BuildingController* colliding);
    void removeBulidingColliding(BuildingController* colliding);
    void showArrowDirection();

    // The tutorial

    bool HasTriedDragging() const { return hasTriedDragging; }
    void setHasTriedDragging(bool tried) { hasTriedDragging = tried; }
    void resetTornadoToInitialPostion();
    void disablepathObject();
    void setDirectionalArrows(int sense);
    void reportTouchesCount();
    void resportDestroyAllTrees();

protected:
    void onAttach() override { instance = this; }
    void onCreate() override;
    void onStep() override;
    void onLateStep() override;

private:
    void applyStrength();
    void restartWind() const;
    void sortInto(platform::SortingLayer layer);
    void holdCameraForEntry();
    bool waitOutStun();
    void readScreenPress();
    void turnOnCell(const ANode& cell);
    void followWithCamera();
    Vec2 findEntryEnd() const;
    void showParticles(bool shown);
    Routine playParticlesRutine();
    void countChest(bool heldCoins);
    void checkObjective();
    BuildingController* findGuideTarget() const;
    /// Counted clockwise, the way the tornado turns by itself.
    float headingInDegrees() const { return -_angle * DegreesPerRadian; }
    void markForTutorial() const;
    void resetTurnGauge();
    /// These three give false when the frame must end without a move.
    bool steerInTutorial();
    bool steerAlternately();
    bool steerInReverse();
    void finishTutorialTurn();

    static inline Ref<TornadoMover> instance;
    int initialTornadoStrenght = 3;
    std::map<BuildingType, int> buildingsDestroyed;
    std::vector<Ref<BuildingController>> controllersColliding;
    /// From the camera to the tornado.
    Vec2 offset{0};
    float entryZoom = 12;
    bool isPLayingStartAnim = false;
    /// The phase of the camera's shake.
    bool reverse = false;
    bool stun = false;
    int64_t stunStartTime = 0;
    /// The way back from the shore.
    Vec2 lastOpenPoint{0};
    int framesOffShore = 0;
    float touchAngle = 0, currentAngle = 0, startAngle = 0;
    int64_t pressedCounter = 0;
    bool hasTriedDragging = false;
};

}  // namespace zephrun

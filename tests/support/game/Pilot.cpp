/*
 * Plays an attack by pressing and releasing the steering button according to a rough forecast of
 * the tornado's path. Every fifteenth hunt() picks a goal, compares the cost of pressing with that
 * of not pressing and keeps the cheaper choice until the next look. Each wish then passes through
 * a queue before it reaches the driver, which gives the thumb its delay.
 */
#include "support/game/Pilot.h"

#include "attack/objective/ObjectiveHandler.h"
#include "attack/tornado/TornadoMover.h"
#include "core/engine/GameEngine.h"
#include "core/records/Postion.h"
#include "core/tutorial/FtueManager.h"
#include "village/grid/Grid.h"
#include "village/objects/BuildingController.h"

namespace support {

namespace {

// Serves as the gap between looks, the delay of the thumb and the length of each planned stretch.
// At 60 frames a second it is a quarter of a second.
constexpr size_t ReactionFrames = 15;
/// How many looks ahead it plans.
constexpr int Foresight = 3;
/// How far it may be wrong about the heading, in radians.
constexpr float Misjudgement = 0.5f;
/// A power box is worth a detour of this length.
constexpr float BoxDetour = 7;

/// Where the tornado would go.
struct Flight {
    Vec2 position;
    float heading;

    void step(bool pressed) {
        const TornadoMover& tornado = TornadoMover::Instance();
        // The heading turns one way or the other in every frame, so a straight course comes only
        // from alternating.
        heading += tornado.rotateSpeed * Time::FrameSeconds * (pressed ? 1 : -1);
        position += TornadoMover::stepAlong(heading) * tornado.radius;
    }
};

/// Lower for a more urgent object; none for one that is not worth going for.
std::optional<float> urgency(const BuildingController& object, Vec2 from) {
    // Puts objects that are not needed behind those that are: a needed one 40 away beats an
    // unneeded one 5 away, which ranks at 1005.
    constexpr float Later = 1000;
    if (object.health <= 0 || object.PostionData()->isDamaged) return std::nullopt;
    const float distance = glm::distance(from, object.getMiddlePoint());
    if (!FtueManager::isFtueComplete()) return distance;
    if (object.type == BuildingType::Power) return distance < BoxDetour ? std::optional(0.0f) : std::nullopt;
    if (!ObjectiveHandler::isTargetAvailable(object.type)) return std::nullopt;
    // A B_Tressure stays needed however many are gone, any other target only until the first of
    // its type is destroyed.
    const bool needed =
        object.type == BuildingType::B_Tressure || TornadoMover::Instance().destroyedCount(object.type) == 0;
    return needed ? distance : distance + Later;
}

std::optional<Vec2> nextGoal() {
    const Vec2 from = TornadoMover::Instance().object().position();
    std::optional<Vec2> goal;
    float best = std::numeric_limits<float>::max();
    for (const auto& object : GameEngine::Instance().mapObjects) {
        const auto rank = object ? urgency(*object, from) : std::nullopt;
        if (!rank || *rank >= best) continue;
        best = *rank;
        goal = object->getMiddlePoint();
    }
    return goal;
}

/// How far from the goal the tornado stays with this press and the best presses after it.
float costOf(Flight flight, bool pressed, Vec2 goal, int looks) {
    constexpr float Blocked = 3;
    float cost = 0;
    for (size_t frame = 0; frame < ReactionFrames; ++frame) {
        flight.step(pressed);
        const ANode* cell = Grid::Instance().NodeFromWorldPointToIsoPoint(flight.position);
        // A cell that is closed to the tornado, or a position without a cell, adds 3 for that
        // frame, so the plan may still cross one if the way round costs more.
        cost += glm::distance(flight.position, goal) + (cell && cell->CanMoveTornado ? 0 : Blocked);
    }
    // Both choices are tried at each further look, so with a Foresight of 3 one call works through
    // 1 + 2 + 4 = 7 stretches. A larger value doubles the work each time.
    if (looks == 1) return cost;
    return cost + std::min(costOf(flight, false, goal, looks - 1), costOf(flight, true, goal, looks - 1));
}

}  // namespace

void Pilot::hunt() {
    if (framesUntilLook_-- == 0) {
        choice_ = choose();
        framesUntilLook_ = ReactionFrames - 1;
    }
    want(choice_);
}

bool Pilot::choose() {
    const auto goal = nextGoal();
    if (!goal) return false;
    Flight flight{TornadoMover::Instance().object().position(), TornadoMover::Instance()._angle};
    flight.heading += std::uniform_real_distribution(-Misjudgement, Misjudgement)(eye_);
    // The wishes still in the queue will be carried out first, so the plan starts from where they
    // leave the tornado.
    for (const bool pressed : thumb_) flight.step(pressed);
    return costOf(flight, true, *goal, Foresight) < costOf(flight, false, *goal, Foresight);
}

void Pilot::want(bool pressed) {
    // An empty queue is filled with the present state of the thumb. With one wish pushed and one
    // popped per call it stays at 15, so a wish takes effect 15 calls later.
    thumb_.resize(ReactionFrames, held_);
    thumb_.push_back(pressed);
    const bool now = thumb_.front();
    thumb_.pop_front();
    // While the button cannot be tapped, held_ stays false and the next wish to press tries again.
    // Each of the three branches runs exactly one frame.
    if (now && !held_ && driver_.canTap("Steer")) {
        held_ = true;
        driver_.press(driver_.pixelOf("Steer"));
    } else if (!now && held_) {
        held_ = false;
        driver_.release();
    } else {
        driver_.frame();
    }
}

void Pilot::letGo() {
    // Wishes still on their way are dropped, or they would press again later. A frame runs only if
    // the thumb was down.
    thumb_.clear();
    if (std::exchange(held_, false)) driver_.release();
}

}  // namespace support

/*
 * Moves a creature through alternating straight and turning phases, and keeps it inside the
 * generator's box.
 */
#include "village/ambient/Flier.h"

#include "platform/data/Random.h"
#include "village/ambient/BirdsGenerator.h"

namespace zephrun {

namespace {

constexpr float TurnPerFrame = 0.2f, FirstTurn = 5;

}

void Flier::appear(float heading) {
    const Rect box = BirdsGenerator::Instance().box();
    object().setPosition({Random::real(box.min.x, box.max.x), Random::real(box.min.y, box.max.y)});
    object().setRotation(heading);
    time = Time::now();
}

bool Flier::fly(float speed, Seconds straightFor, Seconds turningFor) {
    // A rotation of 0 has the head pointing up, which is 90 degrees from the x axis, hence the
    // offset.
    object().setPosition(object().position() + directionOf(object().rotation() + 90) * speed * Time::delta());
    if (animChange) object().rotate(multiplier * TurnPerFrame * Time::scale());
    keepInBox();
    if (Time::now() - time <= (animChange ? turningFor : straightFor).count()) return false;

    time = Time::now();
    animChange = !animChange;
    if (animChange) {
        // The first 5 degrees go the same way whichever side is then drawn for the rest of the
        // turn.
        object().rotate(FirstTurn);
        multiplier = Random::integer(0, 100) >= 50 ? 1 : -1;
    }
    return true;
}

void Flier::keepInBox() {
    const Rect box = BirdsGenerator::Instance().box();
    const Vec2 position = object().position();
    if (box.contains(position)) return;
    // Without the clamp a creature still outside on the next frame would turn round again. A
    // rotation of 300 becomes 480 and wraps to 120.
    object().setPosition(glm::clamp(position, box.min, box.max));
    object().setRotation(std::fmod(object().rotation() + 180, 360.0f));
}

}  // namespace zephrun

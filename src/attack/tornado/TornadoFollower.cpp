/*
 * Moves an object straight towards the one it follows, adding the tornado's rotateSpeed times
 * radius times strength to its starting speed.
 */
#include "attack/tornado/TornadoFollower.h"

#include "attack/tornado/TornadoMover.h"

namespace zephrun {

void TornadoFollower::onStep() {
    const TornadoMover& tornado = TornadoMover::Instance();
    speed = initialSpeed + tornado.rotateSpeed * tornado.radius * tornado.tornadoStrength;
    const Vec2 position = object().position();
    object().setPosition(position + normalized(parentToFollow->position() - position) * speed * Time::delta());
}

}  // namespace zephrun

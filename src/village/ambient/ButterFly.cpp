/*
 * Lets a butterfly drift, ten seconds straight and five turning, and hands it to a tornado that
 * comes near.
 */
#include "village/ambient/ButterFly.h"

#include "attack/tornado/TornadoMover.h"
#include "core/engine/GameEngine.h"
#include "platform/data/Random.h"

namespace zephrun {

void ButterFly::CustomStart() {
    appear(Random::integer(0, 360));
}

void ButterFly::CustomUpdate() {
    fly(movementSpeed, 10s, 5s);
    // The flight goes on in every state, but only during play can the tornado take it, at a
    // distance below 1.
    if (GameEngine::Instance().EngineState() != State::State_Play) return;
    TornadoMover& tornado = TornadoMover::Instance();
    if (glm::distance(tornado.object().position(), object().position()) >= 1) return;
    tornado.addDestroedObject(sp);
    object().setActive(false);
}

}  // namespace zephrun

#include "support/BusyAttack.h"

#include "attack/powers/PowerUpGenereator.h"
#include "attack/tornado/TornadoMover.h"
#include "platform/data/Random.h"
#include "support/game/Battle.h"

namespace bench {

using namespace zephrun;

BusyAttack::BusyAttack() {
    // All five kinds are targets, so that the attack lasts and the lightning has the most to strike.
    support::startBattle(game, {.objective = Json::array({1, 2, 3, 4, 5}), .buildings = 25, .defended = true});
    PowerUpGenereator::Instance().startPower(POWER::POWER_LIGHTNING_STRIKE);
}

void BusyAttack::frame() {
    TornadoMover& tornado = TornadoMover::Instance();
    if (tornado.TornadoStrength() < TornadoMover::maxTornadoStreanght) tornado.changeTornadoStrenghtToMax();
    if (Random::integer(0, 30) == 0) held = !held;
    if (held == tornado.isPressed) return game.frame();
    held ? game.press({640, 360}) : game.release();
}

}  // namespace bench

/*
 * Fills the map with birds and butterflies, a creature a frame, and moves those that are active.
 * Both kinds go through release and moveAll, and hang under this object so that enableFlies can
 * switch them together.
 */
#include "village/ambient/BirdsGenerator.h"

#include "platform/data/Random.h"
#include "village/levels/LoadAllAssets.h"

namespace zephrun {

namespace {

template <class Creature>
void release(Creature& creature, std::vector<Ref<Creature>>& pool) {
    pool.emplace_back(creature);
    // The creature is placed before it is shown, so it does not appear at its template's position.
    creature.CustomStart();
    creature.object().setActive(LoadAllAssets::Instance().hasFlies());
}

template <class Creature>
void moveAll(const std::vector<Ref<Creature>>& pool) {
    for (Creature* creature : pool) {
        // A hidden creature stands still, which also keeps a butterfly taken by the tornado from
        // being taken again.
        if (creature->object().activeSelf()) creature->CustomUpdate();
    }
}

}  // namespace

Routine BirdsGenerator::makeCreatures() {
    for (int i = 0; i < maxBirds; ++i) {
        Bird& bird = (i % 2 == 0 ? bird1 : bird2).instantiate(&object());
        // This must be set before release, whose CustomStart reads it to choose the heading.
        bird.isBirdonCamera = i == 0;
        release(bird, birdsPool);
        co_await nextFrame();
    }
    for (int i = 0; i < maxButterFlys; ++i) {
        release((Random::integer(0, 2) == 0 ? butterFly1 : butterFly2).instantiate(&object()), butterFlyPool);
        co_await nextFrame();
    }
}

void BirdsGenerator::CustomUpate() {
    moveAll(birdsPool);
    moveAll(butterFlyPool);
}

void BirdsGenerator::enableFlies(bool enable) {
    for (const auto& creature : object().children()) creature->setActive(enable);
}

}  // namespace zephrun

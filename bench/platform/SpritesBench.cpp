/*
 * Times one frame of a scene with two thousand moving sprites, whose sorting orders change as they
 * move. Each sprite carries a component that steers it, and every timed round steps the app and
 * then draws through a counting GPU. The camera and sprites must exist before the first frame, and
 * the app is shut down at the end, since the library may call the function again with another
 * iteration count.
 */
#include <benchmark/benchmark.h>

#include "platform/data/Random.h"
#include "platform/draw/Camera.h"
#include "platform/draw/Renderer.h"
#include "platform/draw/SpriteRenderer.h"
#include "platform/scene/App.h"
#include "support/Allocations.h"
#include "support/CountingGpu.h"

using namespace platform;

namespace {

constexpr float Reach = 4.5f;

/// Bounces around within the view, sorted by its height.
struct Wanderer : Component {
    explicit Wanderer(SpriteRenderer& look) : look(look) {}

    void onStep() override {
        const Vec2 position = object().position() + velocity * Time::delta();
        for (const int axis : {0, 1}) {
            // Sets the sign rather than flipping it: at x = 4.6 the velocity turns negative and
            // stays so, even if the next step still starts outside.
            if (std::abs(position[axis]) > Reach) velocity[axis] = std::copysign(velocity[axis], -position[axis]);
        }
        object().setPosition(position);
        // Height 1.5 gives order -150 and height -2 gives 200.
        look.sortingOrder = static_cast<int>(-100 * position.y);
    }

    SpriteRenderer& look;
    Vec2 velocity = directionOf(Random::real(0, 360)) * 3.0f;
};

void TwoThousandMovingSortedSprites(benchmark::State& state) {
    const Sprite pictures[] = {sprite("defence/mine"), sprite("defence/tesla"), sprite("fx/leaf"), sprite("icon/coin")};
    Object::create("Camera").add<Camera>();
    for (int i = 0; i < 2000; ++i) {
        Object& object = Object::create("Sprite");
        object.setPosition({Random::real(-Reach, Reach), Random::real(-Reach, Reach)});
        object.add<Wanderer>(object.add<SpriteRenderer>(pictures[i % std::size(pictures)]));
    }
    support::CountingGpu gpu;
    Renderer renderer(gpu);
    const auto frame = [&renderer] {
        App::step();
        renderer.draw();
    };
    // An untimed frame first, so that one-off work stays out of the counters.
    frame();

    const int64_t before = bench::allocations();
    for (auto _ : state) frame();
    const int64_t allocations = bench::allocations() - before;
    state.counters["allocations"] = static_cast<double>(allocations);
    state.counters["drawCalls"] = gpu.drawCalls;
    state.counters["triangles"] = static_cast<double>(gpu.triangles);
    App::shutDown();
}
BENCHMARK(TwoThousandMovingSortedSprites)->Unit(benchmark::kMillisecond);

}  // namespace

#include <benchmark/benchmark.h>

#include <algorithm>

#include "attack/tornado/TornadoMover.h"
#include "core/engine/GameEngine.h"
#include "platform/draw/Renderer.h"
#include "support/Allocations.h"
#include "support/BusyAttack.h"
#include "support/CountingGpu.h"

using namespace zephrun;

namespace {

/// Nearly the whole minute, with the frames that first load each picture.
constexpr int Frames = 3000;

/// The tornado's two steps by themselves, which the runtime otherwise calls among all the others.
struct Steps : TornadoMover {
    static int64_t allocationsIn(TornadoMover& tornado) {
        const int64_t before = bench::allocations();
        (tornado.*&Steps::onStep)();
        (tornado.*&Steps::onLateStep)();
        return bench::allocations() - before;
    }
};

void BusiestAttack(benchmark::State& state) {
    bench::BusyAttack attack;
    TornadoMover& tornado = TornadoMover::Instance();
    support::CountingGpu gpu;
    Renderer renderer(gpu);
    renderer.draw();
    std::vector<double> millis;
    int drawCalls = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        attack.frame();
        renderer.draw();
        millis.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        drawCalls = std::max(drawCalls, gpu.drawCalls);
    }

    int64_t allocations = 0;
    for (int frame = 0; frame < Frames / 10; ++frame) {
        allocations += Steps::allocationsIn(tornado);
        attack.game.frame();
    }
    if (GameEngine::Instance().EngineState() != State::State_Play) state.SkipWithError("the attack ended too soon");
    std::ranges::sort(millis);
    state.counters["median_ms"] = millis[millis.size() / 2];
    state.counters["p99_ms"] = millis[millis.size() * 99 / 100];
    state.counters["drawCalls"] = drawCalls;
    state.counters["tornadoAllocations"] = static_cast<double>(allocations);
}
// A fixed count runs it once, as the game's class-wide values need.
BENCHMARK(BusiestAttack)->Iterations(Frames)->Unit(benchmark::kMillisecond);

}  // namespace

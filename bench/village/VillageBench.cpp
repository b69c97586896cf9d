#include <benchmark/benchmark.h>

#include "core/engine/State.h"
#include "platform/draw/Renderer.h"
#include "platform/scene/App.h"
#include "support/Allocations.h"
#include "support/CountingGpu.h"
#include "support/TempFolder.h"
#include "support/game/DefenceRecords.h"
#include "support/game/Village.h"
#include "village/inventory/DefenceManager.h"
#include "village/levels/LoadAssetBundle.h"

using namespace support;

namespace {

/// Every defence at its limit, in rows across the middle of the island.
Json allDefences() {
    constexpr int PerRow = 14, First = 31;
    Json records = Json::array();
    for (int kind = 0; kind < DefenceTypeCount; ++kind) {
        const auto type = static_cast<DEFENCE_TYPE>(kind);
        for (int i = 0; i < DefenceManager::getLimit(type); ++i) {
            const int place = static_cast<int>(records.size());
            records.push(defenceRecord(type, {First + place % PerRow * 2, First + place / PerRow * 2}));
        }
    }
    return records;
}

/// One of the 25 buildings is a ruin, or the level would end.
struct FullVillage {
    FullVillage() {
        reachVillage(game, {.matches = 10, .buildings = 25, .damaged = 1, .defences = allDefences()});
        frame();
    }

    void frame() {
        App::step();
        renderer.draw();
    }

    TempFolder folder;
    Driver game{{.dataFolder = folder.path(), .seed = 1}};
    support::CountingGpu gpu;
    Renderer renderer{gpu};
};

/// With the first frame, in which the old map is freed and the new one starts.
void SwitchToAFullVillage(benchmark::State& state) {
    FullVillage village;
    for (auto _ : state) {
        LoadAssetBundle::Instance().loadAssetBundle(1, State::State_Go_To_Main_Menu);
        village.frame();
    }
}
BENCHMARK(SwitchToAFullVillage)->Unit(benchmark::kMillisecond)->Iterations(30);

void FrameOfAFullVillage(benchmark::State& state) {
    FullVillage village;
    for (int i = 0; i < 300; ++i) village.frame();
    const int64_t before = bench::allocations();
    for (auto _ : state) village.frame();
    state.counters["allocations"] = {static_cast<double>(bench::allocations() - before),
                                     benchmark::Counter::kAvgIterations};
    state.counters["drawCalls"] = village.gpu.drawCalls;
}
BENCHMARK(FrameOfAFullVillage)->Unit(benchmark::kMillisecond)->Iterations(1200);

}  // namespace

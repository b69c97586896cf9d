// zephrun-fuzz --target=NAME [libFuzzer's options]. A crash, a sanitizer's report or a logged fault is a finding.

#include <fmt/core.h>

#include <map>

#include "core/engine/State.h"
#include "core/records/PlayerProfile.h"
#include "fuzz/Targets.h"
#include "platform/data/Log.h"
#include "platform/draw/Renderer.h"
#include "support/CountingGpu.h"
#include "support/TempFolder.h"
#include "village/levels/LoadAssetBundle.h"

using namespace fuzz;

namespace {

// The transparent std::less<> lets find take a string_view without building a string first.
const std::map<std::string, Target (*)(Driver&, ApiPlayer&), std::less<>> Targets = {
    {"--target=replies", replies}, {"--target=push", pushMessages}, {"--target=links", links},
    {"--target=bundles", bundles}, {"--target=text", richText},     {"--target=server", serverRequests}};

// A village with some history and one defence of each type from 0 to 5. Each covers 2 by 2 cells
// and the rows go from 40 to 50 in steps of 2, so they touch without overlapping.
Fixture lived() {
    Fixture fixture{.level = 2, .matches = 10, .buildings = 8, .damaged = 2, .defences = Json::array()};
    for (int kind = 0; kind < 6; ++kind) {
        fixture.defences.push(Json::object({{"type", kind},
                                            {"state", 2},
                                            {"id", kind + 1},
                                            {"flipId", 14},
                                            {"row", 40 + 2 * kind},
                                            {"col", 45},
                                            {"sizeX", 2},
                                            {"sizeY", 2},
                                            {"time", 1'800'000'000'000}}));
    }
    return fixture;
}

// The order of the members matters. The game needs the folder, self needs the game, and the target
// is prepared from both; destruction runs the other way, so the folder goes last.
struct Session {
    explicit Session(Target (*prepare)(Driver&, ApiPlayer&)) : target(prepare(game, self)) {}

    TempFolder folder;
    Driver game{{.dataFolder = folder.path(), .seed = 1}};
    ApiPlayer self = reachVillage(game, lived());
    Target target;
};

std::unique_ptr<Session> session;

}  // namespace

void fuzz::drawFrame() {
    // Both are created at the first frame and kept for the whole process. The renderer holds on to
    // the gpu, which therefore comes first.
    static CountingGpu gpu;
    static Renderer renderer(gpu);
    renderer.draw();
}

void fuzz::visitVillage(Driver& game) {
    LoadAssetBundle::Instance().loadAssetBundle(PlayerProfile::getInstace().CurrentXp(), State::State_Go_To_Main_Menu);
    game.wait(0.05s);
    drawFrame();
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // Only the first argument is looked at, so the target must come before libFuzzer's own
    // options.
    const auto target = *argc > 1 ? Targets.find(std::string_view((*argv)[1])) : Targets.end();
    if (target == Targets.end()) {
        for (const auto& [option, prepare] : Targets) fmt::print(stderr, "usage: zephrun-fuzz {} [options]\n", option);
        std::exit(2);
    }
    // The village is reached once, before the first input, as doing so for each input would leave
    // little time for fuzzing.
    session = std::make_unique<Session>(target->second);
    // libFuzzer ends with exit, and the game must go before the statics that it uses.
    std::atexit([] { session.reset(); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    FuzzedDataProvider input(bytes, size);
    session->target(input);
    // Aborting turns a logged fault into a crash, for which libFuzzer keeps the input.
    if (Log::faultCount() > 0) std::abort();
    return 0;
}

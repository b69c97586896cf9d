// What needs a window. With a display (xvfb-run will do) these use it; without one they draw off screen.

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <csignal>
#include <numeric>

#include "platform/audio/Audio.h"
#include "platform/data/Files.h"
#include "platform/device/SdlGpu.h"
#include "platform/draw/Renderer.h"
#include "support/BusyAttack.h"
#include "support/game/Autopilot.h"
#include "support/game/DriverProcess.h"
#include "support/game/Village.h"

using namespace zephrun;

namespace {

using Steady = std::chrono::steady_clock;

// The last argument of 0 keeps a driver that the environment already names. SDL reads the variable
// when its video starts, so this has to come before SDL_Init.
void chooseDisplay() {
    if (!std::getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
}

// Starts SDL's video and ends all of SDL with it, so whatever draws through `renderer` must be
// gone before this object is. Declaring the window ahead of its users ensures that.
class BareWindow {
public:
    BareWindow() {
        chooseDisplay();
        SDL_Init(SDL_INIT_VIDEO);
        SDL_CreateWindowAndRenderer(1280, 720, 0, &window_, &renderer);
    }
    ~BareWindow() { SDL_Quit(); }

    /// Reading a pixel back waits for the drawing, which an off-screen present does not.
    void present() const {
        // One pixel is enough to force the wait, and keeps the cost of the copy small.
        constexpr SDL_Rect Corner{0, 0, 1, 1};
        uint32_t pixel = 0;
        SDL_RenderReadPixels(renderer, &Corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
        SDL_RenderPresent(renderer);
    }

    SDL_Renderer* renderer = nullptr;

private:
    SDL_Window* window_ = nullptr;
};

/// Keeps a frame's triangles, to hand them to SDL once more without the game.
class ReplayingGpu : public SdlGpu {
public:
    using SdlGpu::SdlGpu;

    // A clear counts as the start of a new frame, so the list holds only what was drawn since the
    // last one.
    void clear(Color color) override {
        calls_.clear();
        SdlGpu::clear(color);
    }
    void draw(int texture, std::span<const Vertex> vertices, std::span<const int> indices, const Rect& clip) override {
        // The spans only view the caller's memory, which may be reused once the call returns, so
        // the record takes copies.
        calls_.push_back({texture, {vertices.begin(), vertices.end()}, {indices.begin(), indices.end()}, clip});
        SdlGpu::draw(texture, vertices, indices, clip);
    }
    // Names the base class in both calls on purpose. The overrides would empty the list at the
    // clear, and would append to it while the loop walks over it.
    void replay() {
        SdlGpu::clear(Colors::Black);
        for (const Call& call : calls_) SdlGpu::draw(call.texture, call.vertices, call.indices, call.clip);
    }

private:
    struct Call {
        int texture;
        std::vector<Vertex> vertices;
        std::vector<int> indices;
        Rect clip;
    };
    std::vector<Call> calls_;
};

template <class Work>
double millisOf(Work work) {
    const auto start = Steady::now();
    work();
    return std::chrono::duration<double, std::milli>(Steady::now() - start).count();
}

// Finds a line such as "VmRSS:   20480 kB", skips the name and its colon, and lets stod pass over
// the blanks: 20480 / 1024 gives 20. A field that isn't listed has no number to read.
double megabytes(const std::string& field) {
    const std::string status = readFile("/proc/self/status").value();
    return std::stod(status.substr(status.find(field + ":") + field.size() + 1)) / 1024;
}

void BusiestAttackInAWindow(benchmark::State& state) {
    bench::BusyAttack attack;
    const BareWindow window;
    ReplayingGpu gpu(window.renderer);
    Renderer renderer(gpu);
    renderer.draw();

    std::vector<double> whole;
    double bare = 0;
    for (auto _ : state) {
        whole.push_back(millisOf([&] {
            attack.frame();
            renderer.draw();
            window.present();
        }));
        // Replays the triangles just recorded, with the same read-back and present, so the two
        // times differ by the game's own work and the recording.
        bare += millisOf([&] {
            gpu.replay();
            window.present();
        });
    }
    std::ranges::sort(whole);
    state.counters["median_ms"] = whole[whole.size() / 2];
    state.counters["p99_ms"] = whole[whole.size() * 99 / 100];
    // Compares totals, not single frames: 12 ms a frame against 4 ms for the replay gives 3.
    state.counters["timesBareSdl"] = std::accumulate(whole.begin(), whole.end(), 0.0) / bare;
}
BENCHMARK(BusiestAttackInAWindow)->Iterations(1200)->Unit(benchmark::kMillisecond);

/// Draws often enough for every picture to be loaded.
struct Onlooker : Component {
    Onlooker(Renderer& renderer, const BareWindow& window) : renderer(renderer), window(window) {}
    void onLateStep() override {
        // Draws on frames 90, 180 and so on, because drawing every one would make a hundred
        // attacks take far longer.
        if (Time::frame() % 90 != 0) return;
        renderer.draw();
        window.present();
    }
    Renderer& renderer;
    const BareWindow& window;
};

void MemoryOverAHundredAttacks(benchmark::State& state) {
    Audio::openLoopback();
    const support::TempFolder folder;
    support::Driver game({.dataFolder = folder.path(), .seed = 1});
    const BareWindow window;
    // Declared after the window and before the renderer, so that destruction runs the other way
    // and the SDL renderer outlasts both.
    SdlGpu gpu(window.renderer);
    Renderer renderer(gpu);
    Object& holder = Object::create("Onlooker");
    // Attacks and villages change scenes, and the drawing has to go on through all of them.
    holder.keepAcrossScenes();
    holder.add<Onlooker>(renderer, window);
    support::reachVillage(game, {.level = 7, .energies = 200, .matches = 10, .buildings = 20});

    int attacks = 0;
    for (auto _ : state) {
        support::Autopilot::playAttack(game);
        // Samples after 25, 50, 75 and 100 attacks, so steady growth can be told from memory that
        // is taken once and kept.
        if (++attacks % 25 == 0) state.counters["MB_after_" + std::to_string(attacks)] = megabytes("VmRSS");
    }
    // The kernel's own high-water mark, which also catches peaks between the samples.
    state.counters["MB_peak"] = megabytes("VmHWM");
    // The component holds references to the local renderer and window, so its object goes before
    // they do.
    holder.destroy();
    Audio::close();
}
BENCHMARK(MemoryOverAHundredAttacks)->Iterations(100)->Unit(benchmark::kMillisecond);

/// The real program, from its start until it has drawn the village.
void LaunchOfAReturningPlayer(benchmark::State& state) {
    // An earlier run plays the tutorial in this folder and quits, so the timed launches find a
    // player's saved data there.
    const support::TempFolder folder;
    support::DriverProcess earlier(folder.path());
    earlier.run("play tutorial");
    earlier.quit();

    chooseDisplay();
    // The shell prints its process id, and exec then puts timeout in its place under the same id.
    // A signal sent to that id reaches timeout, which passes it on to the game. The limit of 20
    // seconds ends a launch that hangs.
    const std::string command = "echo $$; ZEPHRUN_LOG=debug exec timeout 20 '" + programFolder() +
                                "/zephrun' --data-dir '" + folder.path() + "' 2>&1";
    for (auto _ : state) {
        const auto start = Steady::now();
        const std::unique_ptr<FILE, int (*)(FILE*)> log(popen(command.c_str(), "r"), pclose);
        char line[400];
        const int game = std::atoi(fgets(line, sizeof line, log.get()));
        while (fgets(line, sizeof line, log.get()) && !std::string_view(line).ends_with("Showing MapScene\n")) continue;
        // Set before the game is told to stop, so that shutting down isn't part of the launch
        // time.
        state.SetIterationTime(std::chrono::duration<double>(Steady::now() - start).count());
        // After the signal the rest of the log is read to its end, so the game can't block on a
        // full pipe while it quits. pclose then waits for it, before the next launch uses the same
        // folder.
        kill(game, SIGTERM);
        while (fgets(line, sizeof line, log.get())) continue;
    }
}
BENCHMARK(LaunchOfAReturningPlayer)->Iterations(3)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace

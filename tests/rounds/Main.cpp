/*
 * Turns the command line into one round, or into one of the trials that a round starts as
 * processes. The options write into local variables, and the callback of the chosen subcommand
 * reads them once the line is understood. The names and the order of arguments here have to match
 * the lists that the rounds put together.
 */
#include <fmt/core.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <thread>

#include "app/Options.h"
#include "rounds/Rounds.h"

using namespace rounds;

int main(int argc, char** argv) try {
    // Whoever starts a trial reads its log, and the sanitizers' reports, with its output.
    dup2(STDOUT_FILENO, STDERR_FILENO);

    uint64_t seed = 1;
    int size = 0, occurrence = 0, jobs = static_cast<int>(std::thread::hardware_concurrency());
    std::string folder, settings, journey, path, fault;
    CLI::App app("Rough treatment for the game, repeatable from a seed.", Program);
    // Falling through lets --seed and --size stand after the name of a trial, as the rounds write
    // them. Subcommands inherit this when they are added, so it is set first.
    app.require_subcommand(1)->fallthrough();
    app.add_option("--seed", seed, "Chooses everything that is left to chance")->capture_default_str();
    app.add_option("--size", size, "Frames, spoilt requests (0 for all) or kills")->check(CLI::NonNegativeNumber);
    app.add_option("--jobs", jobs, "How many games run side by side")->check(CLI::PositiveNumber);

    int failures = 0;
    // The pointer to the round is captured by value, as the parameter is gone when the callback
    // runs; the variables go by reference, as they are filled in later.
    const auto addRound = [&](const char* name, const char* about, void (*round)(Trials&, uint64_t, int)) {
        app.add_subcommand(name, about)->callback([&, round] {
            Trials trials(jobs);
            round(trials, seed, size);
            failures = trials.failures();
        });
    };
    addRound("monkey", "Random input; the player must always get back to a working village", monkeyRound);
    addRound("requests", "Each request is spoilt in turn; nothing may be lost or counted twice", requestRound);
    addRound("kills", "The game and the server are killed; nothing acknowledged may be lost", killRound);

    const auto addTrial = [&](const char* name, const char* about, std::function<void()> play) {
        return app.add_subcommand(name, about)->group("Single trials")->callback(std::move(play));
    };
    addTrial("monkey-trial", "One monkey", [&] {
        monkeyTrial(seed, size, folder);
    })->add_option("--trace", folder, "Tells every move, and leaves a picture of a failure in this folder");
    auto* request =
        addTrial("request-trial", "One journey", [&] { requestTrial(seed, journey, path, occurrence, fault); });
    request->add_option("journey", journey)->required();
    // Without a path the journey runs undisturbed; occurrence and fault then go unused.
    request->add_option("path", path);
    request->add_option("occurrence", occurrence);
    request->add_option("fault", fault);
    addTrial("kill-trial", "One player's kills", [&] { killTrial(seed, size); });
    auto* victim = addTrial("victim", "The game of that player", [&] { playUntilKilled(seed, folder, settings); });
    victim->add_option("folder", folder)->required();
    victim->add_option("settings", settings);

    if (const auto status = zephrun::parseCommandLine(app, argc, argv)) return *status;
    if (failures > 0) fmt::print("{} trials FAILED\n", failures);
    // A yes or no, not the count: an exit status keeps eight bits, so 256 failures would look like
    // none.
    return failures > 0;
} catch (const std::exception& error) {
    fmt::print("{}: {}\n", Program, error.what());
    return 1;
}

/*
 * Lets a monkey loose in spells and checks between them that the game still leads to a working
 * village. The seed picks the starting village as well as the moves, so a failed trial can be run
 * again alone. After the last spell the holdings are noted, the game is closed, and a new start
 * from the same folder has to find the same. The round only cuts the wanted frames into trials and
 * adds up their reports.
 */
#include <fmt/core.h>

#include "core/engine/GameEngine.h"
#include "core/mainscreen/UIHandler.h"
#include "core/records/PlayerProfile.h"
#include "platform/draw/Renderer.h"
#include "rounds/Holdings.h"
#include "rounds/Monkey.h"
#include "rounds/Rounds.h"
#include "services/social/FacebookManager.h"
#include "support/CountingGpu.h"
#include "support/TempFolder.h"
#include "support/game/Autopilot.h"
#include "support/game/DefenceRecords.h"

namespace rounds {

namespace {

// Room for five spells at most, as a spell may run over its length but never falls short of it.
constexpr int FramesPerTrial = 12'500;
/// The monkey's frames between two returns to the village.
constexpr int Spell = 2500;
constexpr int FramesPerDrawing = 10;

Json stockOfDefences() {
    Json stock = Json::array();
    for (int i = 0; i < 3 * DefenceTypeCount; ++i)
        stock.push(defenceRecord(static_cast<DEFENCE_TYPE>(i % DefenceTypeCount)));
    return stock;
}

/// Where a monkey starts.
struct Start {
    /// None for a first launch.
    std::optional<Fixture> village;
    /// What the autopilot does first.
    std::function<void(Driver&, Dice&)> prepare;
};

void playIntoTutorial(Driver& game, Dice& dice) {
    game.tapWhenReady("Guest");
    waitForMap(game);
    // Stops somewhere on the way, so that the monkey takes over with the tutorial half done.
    for (int steps = dice.between(12, 18); steps > 0; --steps) Autopilot::playTutorialStep(game);
}

void signIn(Driver& game, Dice&) {
    waitForMap(game);
    FacebookManager::Instance().CallFBLoginFromIngame();
    // Neither rival has this name, so both can still attack the player and send gifts.
    signInAs(game, "Cy");
}

Start startFor(uint64_t seed) {
    const Start starts[] = {
        {},
        {std::nullopt, playIntoTutorial},
        {Fixture{.coins = 100'000, .energies = 2, .matches = 2, .dailyBonus = true}},
        {Fixture{
            .level = 6, .coins = 1e9, .matches = 30, .buildings = 10, .damaged = 3, .defences = stockOfDefences()}},
        {Fixture{.level = 4, .coins = 1e9, .matches = 12, .buildings = 24}},
        {Fixture{.level = 2, .coins = 5e6, .matches = 9, .buildings = 6, .defences = stockOfDefences()}, signIn},
        {Fixture{.level = 5, .matches = 20, .buildings = 25, .dailyBonus = true}},
        {Fixture{.level = 15, .coins = 1e10, .matches = 200, .buildings = 25, .damaged = 1}},
    };
    // There are eight starts, and seed 13 gives 13 % 8 = 5, the village that signs in. The trials
    // of a round have consecutive seeds, so eight of them cover every start.
    return starts[seed % std::size(starts)];
}

void require(bool holds, const char* what) {
    if (!holds) throw std::runtime_error(what);
}

// Throws at the first rule that is broken. It has to be called in the village with no page open,
// as a page that is still up counts as a failure.
void checkVillage() {
    PlayerProfile& player = PlayerProfile::getInstace();
    const UIHandler& ui = UIHandler::Instance();
    require(player.Coins() >= 0 && player.CurrentEnergies() >= 0, "the player is in debt");
    // Compares numbers only: as many pieces on the map as there are positions in the profile.
    require(player.Postions().size() == GameEngine::Instance().mapObjects.size(),
            "the map is not the player's village");
    require(player.Postions().size() <= 25, "the village has too many buildings");
    require(ui.currentPage == PAGE::None && std::ranges::none_of(ui.pages, &Object::activeSelf), "a page is left over");
    require(Time::delta() > 0, "time stands still");
}

/// A popup may come between at any moment, so it tries a few times.
void useControl(Driver& game, const char* control, PAGE opens) {
    for (int tries = 3; tries > 0; --tries) {
        // Each try begins in the village again and repeats the checks, so a broken village is
        // reported as such and not as a dead control.
        Autopilot::returnToVillage(game);
        checkVillage();
        game.tap(control);
        game.wait(1.5s);
        if (UIHandler::Instance().currentPage == opens) return;
        // Energy comes back with time.
        game.away(5h);
    }
    throw std::runtime_error(fmt::format("the control {} does nothing: {}", control, game.look().dump()));
}

/// Now and then the monkey gets the attack; else it is cut short, as its clock runs on in the background.
void proveAttackStarts(Driver& game, Dice& dice) {
    useControl(game, "Attack", PAGE::ObjectiveMenu);
    // Leaves the attack as it is, for the monkey to go on from there.
    if (dice.chance(0.3)) return;
    game.wait(8s);
    game.away(70s);
    Autopilot::returnToVillage(game);
}

Json runMonkey(uint64_t seed, int frames, const TempFolder& folder, const std::string& traceFolder) {
    ProxiedGame stage({.dataFolder = folder.path(), .seed = seed});
    Driver& game = stage.game;
    Dice dice(seed);
    const Start start = startFor(seed);
    if (start.village) prepareProfile(game, *start.village);
    // Bob is one level higher, so 14 keeps him at 15, the highest start in the table. A first
    // launch gives the rivals levels 1 and 2.
    Monkey monkey(stage, dice, start.village ? std::min(start.village->level, 14) : 1, !traceFolder.empty());
    if (start.prepare) start.prepare(game, dice);

    CountingGpu gpu;
    Renderer renderer(gpu);
    int frame = 0, ownFrames = 0, returns = 0;
    game.afterFrame = [&] {
        // Counts the autopilot's frames as well as the monkey's. The loop below ends through this
        // counter, so the hook has to be in place before the first spell.
        if (++frame % FramesPerDrawing == 0) renderer.draw();
    };
    try {
        for (; ownFrames < frames; ++returns) {
            // Skipped before the first spell, as the start may still be in the tutorial, where
            // there is no village to attack from.
            if (returns > 0) proveAttackStarts(game, dice);
            const int first = frame;
            while (frame < first + Spell) monkey.makeMove();
            // A single move can take many frames, so a spell may overshoot; what it really took is
            // added.
            ownFrames += frame - first;
            // Mends the line first, so that a failure from here on is the game's and not that of a
            // fault still waiting.
            monkey.rest();
            useControl(game, "Build", PAGE::BuildingMenu);
        }
        // Before a further save can cover up what the server has missed.
        Autopilot::returnToVillage(game);
    } catch (const std::exception&) {
        // The picture is taken here because the game is gone once the exception leaves this
        // function.
        if (!traceFolder.empty()) game.shot(fmt::format("{}/monkey-{}.png", traceFolder, seed));
        throw;
    }
    return Json::object({{"frames", frame}, {"ownFrames", ownFrames}, {"returns", returns}, {"game", holdingsNow()}});
}

}  // namespace

void monkeyTrial(uint64_t seed, int frames, const std::string& traceFolder) {
    const TempFolder folder;
    // The game is closed when this returns, so the restart below has the data folder to itself.
    const Json outcome = runMonkey(seed, frames, folder, traceFolder);
    report(outcome);
    const Json restarted = holdingsAfterRestart(folder.path());
    if (!(restarted == outcome["game"]))
        throw std::runtime_error("a restart is short of " + minus(outcome["game"], restarted).dump());
}

void monkeyRound(Trials& trials, uint64_t seed, int frames) {
    std::vector<Trial> monkeys;
    for (int left = frames; left > 0; left -= FramesPerTrial) {
        // 30,000 frames become trials of 12,500, 12,500 and 5,000, with the seeds s, s + 1 and s +
        // 2.
        monkeys.push_back({"monkey-trial", "--seed", std::to_string(seed + monkeys.size()), "--size",
                           std::to_string(std::min(left, FramesPerTrial))});
    }
    const auto reports = trials.run(monkeys);
    fmt::print("monkey: {} games, {} frames of random input ({} in all), {} returns to a working village\n",
               monkeys.size(), total(reports, "ownFrames"), total(reports, "frames"), total(reports, "returns"));
}

}  // namespace rounds

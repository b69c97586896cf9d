/*
 * Drives one frame in a fixed order and holds what outlasts it: the posted calls, the quit hook
 * and the pause and quit flags. Other threads reach the frame through the locked list that post
 * fills and the next step empties. The flags and the hook carry no lock.
 */
#include "platform/scene/App.h"

#include <mutex>

#include "platform/input/Input.h"
#include "platform/motion/Animator.h"
#include "platform/motion/ParticleSystem.h"
#include "platform/motion/Tween.h"
#include "platform/net/Http.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Guard.h"
#include "platform/scene/LifeCycle.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Scheduler.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/Interface.h"

namespace platform::App {

namespace {

std::mutex postedLock;
std::vector<std::function<void()>> posted;
std::function<bool()> quitHook;
bool paused = false;
bool quitting = false;

// Swapping the list out frees the lock before the calls run, so a posted call may itself post;
// that one waits for the next frame.
std::vector<std::function<void()>> takePosted() {
    const std::lock_guard lock(postedLock);
    return std::exchange(posted, {});
}

}  // namespace

void step() {
    Time::advance();
    for (const auto& call : takePosted()) guarded(call.target_type(), call);
    Http::poll();

    Input::step();
    Interface::step();
    Physics::stepTaps();

    LifeCycle::start();
    if (Time::delta() > 0) {
        Physics::stepContacts();
        LifeCycle::fixedStep();
    }
    LifeCycle::step();
    Scheduler::step();

    Animator::stepAll();
    stepTweens();
    ParticleSystem::stepAll();

    // Late steps see what animators and tweens changed in this frame, and doomed objects are freed
    // only after them.
    LifeCycle::lateStep();
    Scheduler::endFrame();
    LifeCycle::destroyDoomed();
    Scenes::step();
}

void post(std::function<void()> call) {
    const std::lock_guard lock(postedLock);
    posted.push_back(std::move(call));
}

void setPaused(bool pause) {
    if (std::exchange(paused, pause) == pause) return;
    LifeCycle::pause(pause);
    if (pause) Preferences::save();
}

bool isPaused() {
    return paused;
}

void quit() {
    quitting = true;
}

bool hasQuit() {
    return quitting;
}

void requestQuit() {
    bool agreed = true;
    // Runs a copy, so the hook may replace itself meanwhile. If it throws a std::exception, agreed
    // stays true and the game quits.
    if (const auto hook = quitHook) guarded(hook.target_type(), [&] { agreed = hook(); });
    if (agreed) quit();
}

void setQuitHook(std::function<bool()> hook) {
    quitHook = std::move(hook);
}

void shutDown() {
    // A manager that is asked for while the others go is made anew, and goes in the next round.
    constexpr int MostRounds = 4;
    for (int i = 0; i < MostRounds && !Object::root().children().empty(); ++i) LifeCycle::destroyScene(true);
    Scheduler::clear();
    stepTweens();
    takePosted();
    quitHook = nullptr;
}

}  // namespace platform::App

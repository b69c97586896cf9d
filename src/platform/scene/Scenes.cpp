#include "platform/scene/Scenes.h"

#include <map>

#include "platform/scene/Guard.h"
#include "platform/scene/LifeCycle.h"
#include "platform/scene/Template.h"

namespace platform::Scenes {

namespace {

/// Scenes are code, so there is nothing to read: the progress only takes long enough to be seen.
constexpr float ProgressPerFrame = 0.1f;

std::map<std::string, std::function<void()>> builders;
std::string currentName;
std::string comingName;
float comingProgress = 0;
bool mayActivate = false;

}  // namespace

void define(const std::string& name, std::function<void()> build) {
    builders[name] = std::move(build);
}

const std::string& current() {
    return currentName;
}

void prepare(const std::string& name) {
    if (!builders.contains(name)) throw std::logic_error("there is no scene " + name);
    comingName = name;
    comingProgress = 0;
    mayActivate = false;
}

void load(const std::string& name) {
    prepare(name);
    comingProgress = ReadyProgress;
    allowActivation();
}

float progress() {
    return comingProgress;
}

void allowActivation() {
    mayActivate = true;
}

bool isLoading() {
    return !comingName.empty();
}

void step() {
    if (!isLoading()) return;
    comingProgress = std::min(comingProgress + ProgressPerFrame, ReadyProgress);
    if (comingProgress < ReadyProgress || !mayActivate) return;

    LifeCycle::destroyScene(false);
    currentName = std::exchange(comingName, {});
    comingProgress = 1;
    {
        const Assembly assembly;
        const auto& build = builders[currentName];
        guarded(build.target_type(), build);
    }
    // The new scene is drawn next, and must not show before its components have set it up.
    LifeCycle::start();
}

}  // namespace platform::Scenes

/*
 * Stores ways to start tweens under ids and runs them again on request, or from enabling until
 * disabling for those marked WhileEnabled.
 */
#include "platform/motion/TweenAnimation.h"

namespace platform {

void TweenAnimation::Entry::restart() {
    // Must come first: killing a punch sets its target to rest, which would overwrite the pose
    // that start() sets.
    tween.kill();
    tween = start();
}

TweenAnimation& TweenAnimation::add(std::string id, Start start, Play play) {
    Entry& entry = entries_.emplace_back(Entry{std::move(id), std::move(start), play});
    if (running_ && play == Play::WhileEnabled) entry.restart();
    return *this;
}

void TweenAnimation::restart() {
    for (Entry& entry : entries_) entry.restart();
}

void TweenAnimation::restart(std::string_view id) {
    for (Entry& entry : entries_) {
        if (entry.id == id) entry.restart();
    }
}

void TweenAnimation::onEnable() {
    running_ = true;
    for (Entry& entry : entries_) {
        if (entry.play == Play::WhileEnabled) entry.restart();
    }
}

void TweenAnimation::onDisable() {
    running_ = false;
    for (Entry& entry : entries_) {
        if (entry.play == Play::WhileEnabled) entry.tween.kill();
    }
}

}  // namespace platform

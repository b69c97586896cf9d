/*
 * Plays clips through one player per parameter, each with its own value, clip and time. Setters
 * only store a value and mark the player as changed; the next stepAll() has step() choose the
 * clip, run its tracks and then fire its cues. Choices and players are kept in lists so that
 * pointers to clips and references to players survive later additions.
 */
#include "platform/motion/Animator.h"

#include <algorithm>

#include "platform/scene/Guard.h"
#include "platform/scene/Roster.h"

namespace platform {

namespace {

Roster<Animator> animators;

/// Triggers share one player: its value is the trigger's number, or 0 for the clip that plays by itself.
constexpr std::string_view Triggers = "";

}  // namespace

Animator& Animator::when(std::string_view parameter, int value, Clip clip) {
    choices_.push_back({std::string(parameter), value, std::move(clip)});
    // Creates the player if it is missing. A new one has the value 0 and counts as changed, so a
    // clip for 0 starts without any call to setInteger().
    player(parameter);
    return *this;
}

Animator& Animator::onTrigger(std::string_view trigger, Clip clip) {
    triggers_.emplace_back(trigger);
    // Numbers are positions plus one, so the first trigger is 1 and 0 remains for play().
    return when(Triggers, static_cast<int>(triggers_.size()), std::move(clip));
}

Animator& Animator::play(Clip clip) {
    return when(Triggers, 0, std::move(clip));
}

Animator::Player& Animator::player(std::string_view parameter) {
    const auto found = std::ranges::find(players_, parameter, &Player::parameter);
    return found != players_.end() ? *found : players_.emplace_back(Player{std::string(parameter)});
}

void Animator::setInteger(std::string_view parameter, int value) {
    Player& chosen = player(parameter);
    // The |= keeps an earlier change that is still waiting: going from 0 to 2 and back to 0 before
    // the step restarts the clip for 0.
    chosen.changed |= std::exchange(chosen.value, value) != value;
}

int Animator::getInteger(std::string_view parameter) const {
    const auto found = std::ranges::find(players_, parameter, &Player::parameter);
    return found == players_.end() ? 0 : found->value;
}

void Animator::setTrigger(std::string_view trigger) {
    const auto found = std::ranges::find(triggers_, trigger);
    if (found == triggers_.end()) return;
    Player& chosen = player(Triggers);
    chosen.value = static_cast<int>(found - triggers_.begin()) + 1;
    // Set even when the value is the same, so that firing a trigger again restarts its clip.
    chosen.changed = true;
}

void Animator::onCreate() {
    animators.add(*this);
}

void Animator::onDisable() {
    // If the object is still active, only the component was disabled, and the players keep their
    // place.
    if (object().active()) return;
    for (Player& each : players_) {
        each.changed = true;
        if (each.parameter == Triggers) each.value = 0;
    }
}

void Animator::step(Player& player) {
    if (std::exchange(player.changed, false)) {
        const auto chosen = std::ranges::find_if(choices_, [&player](const Choice& choice) {
            return choice.value == player.value && choice.parameter == player.parameter;
        });
        player.clip = chosen == choices_.end() ? nullptr : &chosen->clip;
        player.time = Player::NotBegun;
    }
    Clip* const clip = player.clip;
    // While time stands still a clip that has begun is left alone, but a new one still takes its
    // first step so that its opening values show.
    if (!clip || (Time::delta() == 0 && player.time != Player::NotBegun)) return;

    const float before = player.time;
    const bool starting = before == Player::NotBegun;
    const float now = (starting ? 0 : before) + Time::delta();
    // The tolerance absorbs rounding: 0.49995 already ends a clip of 0.5. The time is then set to
    // the exact length, so cues at the very end fire.
    const bool ends = now + 1e-4f >= clip->length_;
    player.time = ends ? clip->length_ : now;
    for (const auto& track : clip->tracks_) track(player.time, starting);
    for (const auto& cue : clip->cues_) {
        // On the first step before is -1, which lets a cue at 0 pass the strict comparison.
        if (cue.time > before && cue.time <= player.time) cue.call();
    }
    if (!ends) return;
    if (!clip->loops_) player.clip = clip->next_.get();
    // The next round starts from 0 and drops any time beyond the end. It also counts as starting,
    // so tracks read their start values again.
    player.time = Player::NotBegun;
}

void Animator::stepAll() {
    animators.forEach([](Animator& animator) {
        for (Player& player : animator.players_) {
            if (!player.clip && !player.changed) continue;
            // Asked anew for each player, since a cue of the previous one may have changed the
            // answer.
            if (animator.isLive()) guarded(typeid(Animator), [&] { animator.step(player); });
        }
    });
}

}  // namespace platform

#pragma once

#include <string>

#include "platform/motion/Tween.h"

namespace platform {

/// Tweens that a scene prepares and the game restarts by their id.
class TweenAnimation : public Component {
public:
    /// Puts its target into the starting pose and starts the tween.
    using Start = std::function<Tween()>;
    enum class Play { OnDemand, WhileEnabled };

    TweenAnimation& add(std::string id, Start start, Play play = Play::OnDemand);

    /// All of them.
    void restart();
    void restart(std::string_view id);

protected:
    void onEnable() override;
    void onDisable() override;

private:
    struct Entry {
        std::string id;
        Start start;
        Play play;
        Tween tween;

        void restart();
    };

    std::vector<Entry> entries_;
    bool running_ = false;
};

}  // namespace platform

#pragma once

#include <list>
#include <string>

#include "platform/motion/Clip.h"

namespace platform {

/// Plays clips that parameters choose. Each integer parameter (0 until set) has its own clips and plays them beside
/// the others'. A value without a clip leaves things as they are. A change shows in this frame's animation phase;
/// parameters are kept while the object is inactive, and their clips start again when it comes back.
/// Disabling the component only holds it.
class Animator : public Component {
public:
    /// The clip for a value of an integer parameter.
    Animator& when(std::string_view parameter, int value, Clip clip);
    /// The clip for a trigger. It takes the place of the clip of any earlier trigger.
    Animator& onTrigger(std::string_view trigger, Clip clip);
    /// The clip that plays by itself, until a trigger takes its place.
    Animator& play(Clip clip);

    /// Setting the value that it already has changes nothing.
    void setInteger(std::string_view parameter, int value);
    int getInteger(std::string_view parameter) const;
    void setTrigger(std::string_view trigger);

    /// Moves every animator on by a frame. For the runtime.
    static void stepAll();

protected:
    void onCreate() override;
    void onDisable() override;

private:
    struct Choice {
        std::string parameter;
        int value;
        Clip clip;
    };
    struct Player {
        static constexpr float NotBegun = -1;

        std::string parameter;
        int value = 0;
        bool changed = true;
        Clip* clip = nullptr;
        float time = NotBegun;
    };

    Player& player(std::string_view parameter);
    void step(Player& player);

    std::list<Choice> choices_;
    std::list<Player> players_;
    std::vector<std::string> triggers_;
};

}  // namespace platform

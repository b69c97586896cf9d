#pragma once

#include <string>
#include <vector>

#include "platform/data/Json.h"

namespace zephrun {

/// content/tuning/tutorial.json: how each step of the tutorial is shown, in the order of the steps.
struct TutorialScript {
    static constexpr int StepCount = 20;

    enum class Look {
        /// A help screen that OK ends; over a dimmed map, or a clear one.
        Dimmed,
        Clear,
        /// A help screen that the player's action ends: only the hole is in reach, or everything is.
        Spotlight,
        Free,
        /// Play goes on, with the action prompt or without.
        Prompt,
        Silent,
    };
    /// Where the help screen's card stands: High is just below the counters, Top covers them.
    enum class Side { Bottom, Middle, High, Top };

    struct Building {
        /// A BuildingType value.
        int type = 0;
        int row = 0;
        int col = 0;
    };

    struct Step {
        Look look = Look::Dimmed;
        Side card = Side::Bottom;
        /// The card opens with "Good Job".
        bool praise = false;
        /// Shows the steering button being pressed.
        bool showSteering = false;
        /// The name of the interface object that is lit and pointed at; empty for none.
        std::string target;
        /// The hand's turn in degrees; at 0 it points up.
        float rotation = 0;
        std::vector<Building> buildings;
    };

    /// Throws at the first unsound value.
    static TutorialScript read(const platform::Json& json);

    std::vector<Step> steps;
};

}  // namespace zephrun

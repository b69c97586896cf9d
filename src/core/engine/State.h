#pragma once

namespace zephrun {

/// What the engine is doing. The "go to" values and State_None are only asked of it, never held.
enum class State {
    State_None = -1,
    State_menu,
    State_Play,
    State_Pause,
    State_Result,
    State_Objective,
    State_Go_To_Play,
    State_Go_To_Main_Menu,
    Watch_Video_For_Time,
};

}  // namespace zephrun

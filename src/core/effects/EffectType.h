#pragma once

namespace zephrun {

/// What flies, and to which counter.
enum class EffectType {
    TYPE_COIN_MAIN_MENU,
    TYPE_COIN_INGAME,
    TYPE_STAR_MAINMENU,
    TYPE_RESULT_SCREEN,
    TYPE_MAINMENU_ENERGIES,
};

}  // namespace zephrun

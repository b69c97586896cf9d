/*
 * Names the kinds of goods a reward line can carry.
 */
#pragma once

namespace zephrun {

enum class REWARD_TYPE { COINS, ENERGIES, INGAME_GIFTS };

}  // namespace zephrun

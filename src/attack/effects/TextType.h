#pragma once

namespace zephrun {

/// The looks of a floating text.
enum class TextType { NO_COINS, Coins, NORMAL_TEXT };

}  // namespace zephrun

#pragma once

namespace zephrun {

/// The player's language; NONE until one is chosen.
enum class LanguageSelected { NONE = -1, ENGLISH, ESPNANOL, FRENCH, GERMAN, INDONESIAN };

}  // namespace zephrun

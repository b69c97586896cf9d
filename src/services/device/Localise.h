#pragma once

#include "core/base/Singleton.h"

namespace zephrun {

/// Keeps the game's texts in the player's language. Texts that cannot be read stay as they were.
class Localise : public Singleton<Localise> {
public:
    /// Reads the table, once the profile holds the stored language.
    static void CustomAwake();
    static void selectLanguage();
};

}  // namespace zephrun

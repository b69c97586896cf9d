#pragma once

#include <string>

#include "common/Source.h"

namespace bake {

/// Checks the list of the game's sounds against the clips in a folder, and gives it with every field filled in.
platform::Json bakeSoundList(const Source& list, const std::string& clipFolder);

}  // namespace bake

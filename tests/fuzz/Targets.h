#pragma once

#include <functional>

#include "fuzz/Distort.h"
#include "support/game/Village.h"

/// Everything that comes from outside, fed to the real game in its village. Each function prepares one target.
namespace fuzz {

using namespace support;

using Target = std::function<void(FuzzedDataProvider&)>;

Target replies(Driver& game, ApiPlayer& self);
Target pushMessages(Driver& game, ApiPlayer& self);
Target links(Driver& game, ApiPlayer& self);
Target bundles(Driver& game, ApiPlayer& self);
Target richText(Driver& game, ApiPlayer& self);
Target serverRequests(Driver& game, ApiPlayer& self);

/// Builds the player's village anew, and runs and draws a few frames of it.
void visitVillage(Driver& game);
/// Draws the scene into nothing.
void drawFrame();

}  // namespace fuzz

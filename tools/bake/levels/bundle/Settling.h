#pragma once

#include "bundle/Cells.h"
#include "common/Source.h"
#include "formats/LevelDescription.h"

/// Puts things on a level's cells, and takes those cells.
namespace bake::levels {

/// The tornado lands in the middle, so nothing stands there from the start.
void keepLandingClear(Cells& cells);

/// The saved profile of a built-in opponent who lives on this level.
platform::Json settleBot(const Source& bot, const zephrun::LevelDescription& level, Cells& cells);

/// The catalogue's scenery: clusters of decorations, mostly along the shore and never on a path.
platform::Json plantGroves(const Source& groves, const zephrun::LevelDescription& level, const Island& island,
                           Cells& cells);

}  // namespace bake::levels

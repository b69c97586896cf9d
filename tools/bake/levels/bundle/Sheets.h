#pragma once

#include "bundle/Bundle.h"
#include "bundle/Cells.h"
#include "formats/LevelDescription.h"

/// Pictures of a baked level, to be judged by eye.
namespace bake::levels {

/// The island with its scenery and all 25 buildings on the free cells.
Canvas villageSheet(const zephrun::LevelDescription& level, const Bundle& bundle, Cells free);

/// The buildings whole and ruined with their icons, and the decorations with their stages.
Canvas kindSheet(const zephrun::LevelDescription& level, const Bundle& bundle, glm::vec3 ground);

}  // namespace bake::levels

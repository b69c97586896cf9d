#pragma once

#include <array>
#include <string_view>

#include "bundle/Bundle.h"
#include "common/Source.h"
#include "formats/LevelDescription.h"
#include "island/Place.h"
#include "modelling/Workshop.h"

namespace bake::levels {

/// By BuildingType value.
inline constexpr std::array<std::string_view, 23> TypeNames{
    "B_Tressure", "B1",  "B2",  "B3", "B4",  "B5",  "BT1", "BF1", "BT2",  "BF2",  "BT3",  "BT4",
    "BT5",        "BF3", "BF4", "BB", "BB1", "BB2", "BP",  "BFL", "BFL1", "BFL2", "Power"};
inline constexpr int BuildingKinds = 5;

/// Draws a place's buildings and decorations into the bundle, and returns the catalogue's list of kinds.
platform::Json bakeKinds(const Source& source, const Source& tuning, const Place& place, Workshop& workshop,
                         Bundle& bundle);

/// Draws a whole object with its wings, as the game does, on a context in world units.
void drawWhole(cairo_t* cr, const zephrun::LevelDescription::Kind& kind, const Bundle& bundle);

}  // namespace bake::levels

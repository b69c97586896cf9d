#pragma once

#include <string>
#include <vector>

#include "common/Source.h"
#include "formats/LevelDescription.h"
#include "modelling/Colour.h"

namespace bake::levels {

/// How a level's island looks: its place.json, less the buildings and decorations.
struct Place {
    static Place read(const Source& source);

    struct Sea {
        Colour deep, shallow, foam;
        /// Outer space: stars and stardust in place of waves and surf.
        bool starry;
    };

    struct Coast {
        /// Of the cliff, in world units.
        float height;
        /// The beach at its widest, in cells.
        float beach;
        Colour sand;
        /// The cliff's layers from the top down.
        std::vector<Colour> layers;
    };

    /// Something flat that is painted on the ground several times.
    struct Marks {
        Source shape;
        Colour colour;
        int count;
        /// In cells.
        float size;
    };

    enum class Site { Ground, Beach, Water, Islet };

    /// A part that is painted into the background.
    struct Ornament {
        Site site;
        std::string part;
        int count;
    };

    std::string name;
    zephrun::LevelDescription::Weather weather;
    Sea sea;
    Coast coast;
    Colour ground;
    Colour path;
    bool pavedPaths;
    Colour dust;
    /// Snow or moss on the models, and how much of it.
    Colour cover{};
    float coverage = 0;
    std::vector<Marks> marks;
    std::vector<Ornament> ornaments;
};

Colour readColour(const Source& source);

/// The position of the source's text among the names; anything else is a mistake.
int readChoice(const Source& source, const auto& names) {
    int index = 0;
    for (const std::string_view name : names) {
        if (name == source.text()) return index;
        ++index;
    }
    source.fail("is not one of the known names");
}

}  // namespace bake::levels

#pragma once

#include <string>
#include <vector>

#include "platform/data/Json.h"

namespace bake::levels {

struct LevelJob {
    /// The level's own folder, such as "01-meadow-farm"; its number is the level.
    std::string folder;
    std::string tuningFile;
    /// The model files that all levels share.
    std::vector<std::string> partFiles;
    /// The opponents who live on this level.
    std::vector<std::string> botFiles;
    std::string assetFolder;
    std::string sheetFolder;
};

/// Writes the level's bundle, its bots and its contact sheets, and returns its entry of the server's index.
platform::Json bakeLevel(const LevelJob& job);

}  // namespace bake::levels

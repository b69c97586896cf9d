#pragma once

#include <optional>
#include <string>

#include "platform/data/Json.h"

namespace platform {

/// Where this device's own files live; read and write them with platform/data/Files.h.
namespace DataFolder {

/// Makes the folder, locks it against a second game and loads the preferences. Throws with a line for the player.
void open(const std::string& folder);
/// The folder with a closing "/", followed by the name.
std::string path(const std::string& name = "");

}  // namespace DataFolder

/// The baked files that ship with the game, by their path in the asset folder.
namespace Resources {

/// Throws when the assets are missing.
const std::string& folder();
std::optional<std::string> read(const std::string& name);
/// "data/NAME.json". A missing or unreadable one is a fault and gives null.
Json json(const std::string& name);

}  // namespace Resources
}  // namespace platform

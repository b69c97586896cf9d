#pragma once

#include <string>
#include <string_view>

/// Integers and texts that this device keeps. Changes reach the disk with `save`, when the game goes to the
/// background, and when it ends. A value of the other type reads as absent.
namespace platform::Preferences {

int getInt(std::string_view key, int fallback = 0);
std::string getString(std::string_view key, std::string_view fallback = "");
bool has(std::string_view key);
void setInt(std::string_view key, int value);
void setString(std::string_view key, std::string_view value);
void remove(std::string_view key);
void save();

/// Reads them from the data folder; a damaged file is set aside.
void load();

}  // namespace platform::Preferences

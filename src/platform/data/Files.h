#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

enum class FileAccess { Everyone, OwnerOnly };

/// The whole file, or none when it cannot be read.
std::optional<std::string> readFile(const std::string& path);
/// Replaces the file so that a kill at any moment leaves the old or the new. Makes missing folders.
bool writeFile(const std::string& path, std::string_view bytes, FileAccess access = FileAccess::Everyone);
bool fileExists(const std::string& path);
/// Makes missing folders.
bool moveFile(const std::string& from, const std::string& to);
/// Removes a file, or a folder with all that it holds.
void removeFile(const std::string& path);
/// Renames a damaged file out of the way, without overwriting an earlier one, and logs it.
void setFileAside(const std::string& path);

/// The folder of the running program.
std::string programFolder();
/// The baked assets, beside the program or where they are installed; none when they are missing.
std::optional<std::string> findAssetFolder();

}  // namespace platform

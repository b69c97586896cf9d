#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/draw/Picture.h"

namespace platform {

/// A zip archive of texts and pictures; data only.
class Bundle {
public:
    static constexpr size_t MaxBytes = 48 << 20;

    /// None for bytes that are no archive.
    static std::shared_ptr<Bundle> fromBytes(std::string bytes);
    /// Reads from the file as it needs to, rather than holding it in memory.
    static std::shared_ptr<Bundle> fromFile(const std::string& path);

    /// The file of that name; none when it is missing, damaged or too large.
    std::optional<std::string> read(const std::string& name) const;
    /// The bundle's own picture of that name, else the game's, else none.
    Sprite sprite(std::string_view name) const;

    struct Archive;
    explicit Bundle(std::shared_ptr<Archive> archive);

private:
    std::shared_ptr<Archive> archive_;
    SpriteSet sprites_;
};

}  // namespace platform

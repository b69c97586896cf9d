#pragma once

#include <map>
#include <string>

#include "platform/data/Json.h"
#include "rendering/Sprite.h"

namespace bake::levels {

/// The files of one level's archive.
class Bundle {
public:
    explicit Bundle(int xp) : prefix_("xp" + std::to_string(xp) + "/") {}

    void addText(const std::string& name, std::string text) { files_[name] = std::move(text); }
    /// Returns the picture's full name, which no other level uses.
    std::string addPicture(const std::string& name, Sprite sprite);
    const Sprite& picture(const std::string& fullName) const { return pictures_.at(fullName); }
    /// The bytes of the zip archive; the same content always gives the same bytes.
    std::string archive() const;

private:
    std::string prefix_;
    std::map<std::string, std::string> files_;
    std::map<std::string, Sprite> pictures_;
};

/// Rounded to thousandths, as a list of two.
platform::Json toJson(glm::vec2 point);

}  // namespace bake::levels

#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/scene/Geometry.h"

namespace platform {

struct Bitmap;
class Json;

/// How a picture is drawn: as it is, without colour, or as its white shape.
enum class Look { Normal, Grey, Silhouette };

/// A picture's measures, and a way to get its pixels when it is first drawn.
struct Picture {
    Vec2 pixels{0};
    /// The point that sits on its object, in fractions from the bottom left.
    Vec2 pivot = Anchor::Center;
    float pixelsPerUnit = 100;
    /// The parts that a nine-slice image does not stretch, in pixels: left, bottom, right, top.
    std::array<float, 4> border{};
    std::function<Bitmap()> load;
    /// Its PNG file, if it has one.
    std::function<std::string()> file;

    /// In world units, or interface units for a picture of the interface.
    Vec2 size() const { return pixels / pixelsPerUnit; }
    /// Around the pivot.
    Rect rect() const { return {-pivot * size(), (1.0f - pivot) * size()}; }

    /// Where the TextureCache keeps one size and look of this picture.
    struct Placement {
        unsigned generation = 0;
        int texture = 0;
        Rect uv;
    };
    static constexpr int SizeSteps = 4;
    mutable Placement placements[3][SizeSteps];
};

/// A shared picture; empty for none.
using Sprite = std::shared_ptr<const Picture>;

/// One of the game's own pictures, such as "ui/panel". A missing one is a fault and gives none.
Sprite sprite(std::string_view name);
bool hasSprite(std::string_view name);
/// A picture from downloaded PNG or JPEG bytes; none when they are unreadable or it is too large.
Sprite spriteFromBytes(std::string_view bytes);

/// The pictures that a pictures.json lists; `read` fetches a file beside it. Unsound entries are left out.
using SpriteSet = std::map<std::string, Sprite, std::less<>>;
SpriteSet readSpriteSet(const Json& list, const std::function<std::string(const std::string& file)>& read);

}  // namespace platform

/*
 * Builds pictures from a JSON list or from downloaded bytes. A listed picture holds its measures
 * and two functions, and its PNG is read and decoded only when load is called; a downloaded one is
 * decoded at once and keeps its pixels. The built-in set is read on first use and then kept.
 */
#include "platform/draw/Picture.h"

#include "platform/data/Log.h"
#include "platform/draw/Bitmap.h"
#include "platform/storage/Folders.h"

namespace platform {

namespace {

constexpr int LongestSide = 4096;

const SpriteSet& builtIn() {
    static const SpriteSet sprites =
        readSpriteSet(Json::parse(Resources::read("pictures.json").value_or("")).value_or(Json()),
                      [](const std::string& file) { return Resources::read(file).value_or(""); });
    return sprites;
}

Vec2 vectorOf(const Json& pair) {
    return {pair[0].asFloat(), pair[1].asFloat()};
}

// The lower bound on pixelsPerUnit keeps size() from dividing by zero.
bool isSound(const Picture& picture) {
    constexpr Rect Sizes{Vec2(1), Vec2(LongestSide)}, Pivots{Vec2(-16), Vec2(16)};
    return Sizes.contains(picture.pixels) && Pivots.contains(picture.pivot) && picture.pixelsPerUnit >= 0.1f &&
           picture.pixelsPerUnit <= LongestSide;
}

}  // namespace

SpriteSet readSpriteSet(const Json& list, const std::function<std::string(const std::string&)>& read) {
    SpriteSet sprites;
    for (const auto& [name, entry] : list.members()) {
        Picture picture{.pixels = vectorOf(entry["size"]),
                        .pivot = vectorOf(entry["pivot"]),
                        .pixelsPerUnit = entry["ppu"].asFloat()};
        if (!isSound(picture)) continue;
        for (size_t side = 0; side < picture.border.size(); ++side) {
            // Borders run left, bottom, right, top, so an even side is limited by the width and an
            // odd one by the height.
            picture.border[side] = glm::clamp(entry["border"][side].asFloat(), 0.0f, picture.pixels[side % 2]);
        }
        // The listed longer side becomes the decoding limit: an entry of 200 x 100 gives an empty
        // bitmap if its file is 300 wide.
        const int side = static_cast<int>(std::max(picture.pixels.x, picture.pixels.y));
        // The picture keeps its own copy of `read`, so whatever that refers to must outlive the
        // picture.
        picture.file = [read, path = "pictures/" + name + ".png"] { return read(path); };
        picture.load = [file = picture.file, side] { return Bitmap::decode(file(), side); };
        sprites.emplace(name, std::make_shared<const Picture>(std::move(picture)));
    }
    return sprites;
}

Sprite sprite(std::string_view name) {
    const auto found = builtIn().find(name);
    if (found != builtIn().end()) return found->second;
    Log::fault(fmt::format("there is no picture {}", name));
    return nullptr;
}

bool hasSprite(std::string_view name) {
    return builtIn().contains(name);
}

Sprite spriteFromBytes(std::string_view bytes) {
    // A side of 2048 is halved three times, to 256; one of 300 becomes 150.
    constexpr int LongestDownloaded = 2048, LongestKept = 256;
    Bitmap bitmap = Bitmap::decode(bytes, LongestDownloaded);
    if (!bitmap) return nullptr;
    while (std::max(bitmap.width, bitmap.height) > LongestKept) bitmap = bitmap.halved();
    return std::make_shared<const Picture>(
        Picture{.pixels = Vec2(bitmap.width, bitmap.height), .load = [bitmap] { return bitmap; }});
}

}  // namespace platform

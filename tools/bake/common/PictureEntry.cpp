/*
 * Turns a picture's size, pivot and scale into a JSON object, which has a border key only if the
 * picture has a border.
 */
#include "common/PictureEntry.h"

namespace bake {

using platform::Json;

Json PictureEntry::json() const {
    const auto list = [](const auto& numbers) {
        Json items = Json::array();
        for (const auto number : numbers) items.push(number);
        return items;
    };
    Json entry = Json::object({{"size", list(size)}, {"pivot", list(pivot)}, {"ppu", ppu}});
    if (border) entry.set("border", list(*border));
    return entry;
}

}  // namespace bake

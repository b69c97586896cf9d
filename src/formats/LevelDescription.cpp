/*
 * Reads a level's catalogue from JSON and accepts it whole or not at all. Small readers check each
 * value as they convert it and throw at the first fault, which read turns into an empty optional.
 * Lists take such a reader as an argument, so nested parts like wings and fires are checked the
 * same way. Once the fields are in, checkWhole compares them with one another. It looks kinds up
 * through find, which also serves holders of a finished level.
 */
#include "formats/LevelDescription.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace zephrun {
namespace {

using platform::Json;
using Level = LevelDescription;

// The bounds below rest on the order of the types: the treasure at 0, buildings from 1 to 5,
// scenery from 6 to 21 and the power box at 22.
constexpr int TreasureType = 0;
constexpr int LastBuildingType = 5;
constexpr int PowerType = 22;
constexpr int MaxFootprint = 8;
constexpr double MaxAmount = 100000;
constexpr double MaxCoordinate = 200;
constexpr size_t MaxNameLength = 64;
constexpr size_t MaxStages = 3;
constexpr size_t MaxWings = 2;
constexpr size_t MaxFireSets = 8;
constexpr size_t FiresPerSet = 3;
constexpr size_t MaxScenery = 1000;
constexpr size_t MaxSeaSpots = 1000;

/// Thrown at the first fault; it never leaves `read`.
struct Refused {};

void require(bool condition) {
    if (!condition) throw Refused{};
}

float number(const Json& json, double least, double most) {
    // NaN fails both comparisons, so it is refused like a number out of range.
    require(json.isNumber() && json.asDouble() >= least && json.asDouble() <= most);
    return json.asFloat();
}

int integer(const Json& json, int least, int most) {
    // A float holds whole numbers exactly up to 2^24, far above the widest bound passed in here,
    // 3600. A value such as 4.5 differs from its floor and is refused.
    const float value = number(json, least, most);
    require(value == std::floor(value));
    return json.asInt();
}

/// Names become paths, so they hold no dot and do not start at the root.
std::string name(const Json& json) {
    // The parameter is an unsigned char because std::isalnum must not be given a negative value,
    // which a plain char can hold for bytes above 127.
    const auto allowed = [](unsigned char c) { return std::isalnum(c) || c == '/' || c == '-' || c == '_'; };
    std::string text = json.asString();
    require(json.isString() && !text.empty() && text.size() <= MaxNameLength);
    require(text.front() != '/' && std::ranges::all_of(text, allowed));
    return text;
}

std::string optionalName(const Json& json) {
    // Only null stands for no name. An empty string still goes to name and is refused there.
    return json.isNull() ? "" : name(json);
}

/// An absent list is empty.
template <class Reader>
auto list(const Json& json, size_t most, Reader reader) {
    // The length is checked before any item is read, so an overlong list costs no conversion.
    require(json.isNull() || (json.isArray() && json.size() <= most));
    // The element type is whatever the reader returns; decltype works that out without calling it.
    std::vector<decltype(reader(json))> items;
    for (const Json& item : json.items()) items.push_back(reader(item));
    return items;
}

Level::Point point(const Json& json) {
    // The exact size makes both indexes below valid.
    require(json.isArray() && json.size() == 2);
    const auto parts = json.items();
    return {number(parts[0], -MaxCoordinate, MaxCoordinate), number(parts[1], -MaxCoordinate, MaxCoordinate)};
}

Level::Colour colour(const Json& json) {
    const std::string text = json.asString();
    require(text.size() == 7 && text.front() == '#');
    unsigned value = 0;
    const char* end = text.data() + text.size();
    // Parsing has to stop at the very end, so a stray character such as the g in "#12345g" is
    // refused. Six hexadecimal digits fit in 24 bits and cannot overflow.
    require(std::from_chars(text.data() + 1, end, value, 16).ptr == end);
    // Shifts one byte down and scales it: "#ff8000" gives 1, about 0.5 and 0.
    const auto part = [value](int shift) { return static_cast<float>(value >> shift & 0xff) / 255; };
    return {part(16), part(8), part(0)};
}

Level::Sea sea(const Json& json) {
    return {colour(json["colour"]), name(json["wave"]), name(json["glint"]), list(json["spots"], MaxSeaSpots, point),
            name(json["foam"])};
}

Level::Wing wing(const Json& json) {
    return {name(json["picture"]), point(json["position"]), point(json["squash"]), number(json["tilt"], -360, 360)};
}

std::vector<Level::Point> fireSet(const Json& json) {
    // list would also accept fewer places or none, so the exact count is demanded first.
    require(json.size() == FiresPerSet);
    return list(json, FiresPerSet, point);
}

Level::Kind kind(const Json& json) {
    return {.type = integer(json["type"], TreasureType, PowerType),
            .width = integer(json["width"], 1, MaxFootprint),
            .height = integer(json["height"], 1, MaxFootprint),
            .maxHealth = number(json["maxHealth"], 1, MaxAmount),
            .reviveHealthPerSecond = number(json["reviveHealthPerSecond"], 0, MaxAmount),
            .tornadoHealthIncreaser = number(json["tornadoHealthIncreaser"], 0, MaxAmount),
            .isDestroyable = json["isDestroyable"].asBool(),
            .DoesnotDestroy = json["DoesnotDestroy"].asBool(),
            .picture = name(json["picture"]),
            .ruinedPicture = optionalName(json["ruinedPicture"]),
            .stagePictures = list(json["stagePictures"], MaxStages, name),
            .basePicture = optionalName(json["basePicture"]),
            .icon = name(json["icon"]),
            .damagedIcon = optionalName(json["damagedIcon"]),
            .top = number(json["top"], 0, MaxCoordinate),
            .wings = list(json["wings"], MaxWings, wing),
            .wingSpeed = integer(json["wingSpeed"], -3600, 3600),
            .firePositions = list(json["firePositions"], MaxFireSets, fireSet)};
}

Level::Scenery sceneryObject(const Json& json) {
    // The type bounds leave out the treasure, the buildings and the power box, so none of these
    // can be placed as scenery.
    return {integer(json["type"], LastBuildingType + 1, PowerType - 1), integer(json["row"], 0, Level::GridSize - 1),
            integer(json["col"], 0, Level::GridSize - 1), json["flip"].asBool()};
}

/// What the game takes for granted about the parts of a catalogue together.
void checkWhole(const Level& level) {
    // The place's name is read without the path rules for picture names, so its length is checked
    // here.
    require(!level.name.empty() && level.name.size() <= MaxNameLength);
    require(level.cameraMin.x < level.cameraMax.x && level.cameraMin.y < level.cameraMax.y);
    require(level.find(PowerType));
    // The treasure and the buildings need a kind even if nothing else refers to them; a scenery
    // type needs one only where an object uses it.
    for (int type = TreasureType; type <= LastBuildingType; ++type) require(level.find(type));
    for (const Level::Scenery& object : level.scenery) {
        const Level::Kind* its = level.find(object.type);
        require(its && its->width == its->height);
        // With a square footprint the larger of row and column decides for both. An object 3 cells
        // wide can start at 87 at the latest, as 87 + 3 is 90.
        require(std::max(object.row, object.col) + its->width <= Level::GridSize);
    }
}

}  // namespace

std::optional<LevelDescription> LevelDescription::read(const Json& json) {
    try {
        // The prefix zephrun:: reaches the free readers, which the members called name and sea
        // would otherwise hide. The bounds on the weather keep the cast within the enum's three
        // values.
        Level level{.xp = integer(json["xp"], 1, LevelCount),
                    .name = json["name"].asString(),
                    .defaultDataFileName = zephrun::name(json["defaultDataFileName"]),
                    .background = zephrun::name(json["background"]),
                    .backgroundPosition = point(json["backgroundPosition"]),
                    .cameraMin = point(json["cameraMin"]),
                    .cameraMax = point(json["cameraMax"]),
                    .sea = zephrun::sea(json["sea"]),
                    .tornadoColor = colour(json["tornadoColor"]),
                    .blowingLeaves = colour(json["blowingLeaves"]),
                    .weather = static_cast<Weather>(integer(json["weather"], -1, 1)),
                    .dustPicture = zephrun::name(json["dustPicture"]),
                    .hasFlies = json["hasFlies"].asBool(),
                    .kinds = list(json["kinds"], PowerType + 1, kind),
                    .scenery = list(json["scenery"], MaxScenery, sceneryObject)};
        checkWhole(level);
        return level;
    } catch (const Refused&) {
        // Only Refused becomes an empty result; other exceptions pass on to the caller.
        return std::nullopt;
    }
}

std::string LevelDescription::fileName(int xp) {
    return fmt::format("Xp{}Details.json", xp);
}

const LevelDescription::Kind* LevelDescription::find(int type) const {
    // If two kinds share a type, the earlier one wins.
    const auto found = std::ranges::find(kinds, type, &Kind::type);
    // The pointer leads into kinds, so it holds only while that vector lives and is not changed.
    return found == kinds.end() ? nullptr : &*found;
}

}  // namespace zephrun

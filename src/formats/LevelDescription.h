#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/data/Json.h"

namespace zephrun {

/// A level's catalogue as its bundle holds it in XpNDetails.json.
/// Lengths are world units with y up. Pictures are names; the empty name means none.
struct LevelDescription {
    static constexpr int LevelCount = 15;
    static constexpr int GridSize = 90;

    struct Point {
        float x = 0;
        float y = 0;
    };

    /// Each part from 0 to 1. Written as "#rrggbb".
    struct Colour {
        float r = 1;
        float g = 1;
        float b = 1;
    };

    /// The values are those of Envirnonment.
    enum class Weather { None = -1, Snow = 0, Rain = 1 };

    /// What lies below the background, which fades out over it.
    struct Sea {
        /// The screen is cleared with it.
        Colour colour;
        /// A small crest, to drift and fade in and out at the spots.
        std::string wave;
        /// A small sparkle, to twinkle at the spots.
        std::string glint;
        /// Places on open water, in world coordinates and in no order.
        std::vector<Point> spots;
        /// Surf around the whole island. It stands where the background does; let it swell by 1 or 2 % and fade.
        std::string foam;
    };

    /// A part that turns about its picture's pivot, drawn over its building and hidden on the ruin.
    struct Wing {
        std::string picture;
        /// The hub, from the object's position.
        Point position;
        /// Lays the turning picture into its plane. From the inside out: turn, scale by `squash`, turn by `tilt`.
        Point squash{1, 1};
        /// Degrees, anticlockwise.
        float tilt = 0;
    };

    /// One kind of map object. Its pictures have their pivot at the centre of the footprint's bottom cell.
    struct Kind {
        /// A BuildingType value, 0 to 22.
        int type = 0;
        /// The footprint along the rows, as drawn.
        int width = 1;
        /// The footprint along the columns, as drawn.
        int height = 1;
        float maxHealth = 1;
        float reviveHealthPerSecond = 0;
        /// What the tornado gains by it, before a building's doubling.
        float tornadoHealthIncreaser = 0;
        /// False for scenery that shows damage stages.
        bool isDestroyable = true;
        /// With isDestroyable false: it stays standing at zero health.
        bool DoesnotDestroy = false;
        /// The whole object, or the closed box.
        std::string picture;
        /// A building while it is damaged; the emptied treasure box.
        std::string ruinedPicture;
        /// The looks of animator states 1, 2, 3: three for BT1 and BFL1 and one for BB2 where they are staged.
        /// The treasure box has half open, open and empty, the power box has open.
        std::vector<std::string> stagePictures;
        /// What the tornado carries off when a staged object breaks (nonDestroyablebase).
        std::string basePicture;
        /// For cards and debris, at any size and ppu: fit it into its frame. The buildings' icons are centred squares.
        std::string icon;
        /// Buildings only.
        std::string damagedIcon;
        /// How far its top lies above its position; the health bar and the arrow go above that.
        float top = 1;
        /// None, one or two.
        std::vector<Wing> wings;
        /// Degrees a second.
        int wingSpeed = 100;
        /// Alternative sets of three places for fire and smoke, from the object's position. Buildings only.
        std::vector<std::vector<Point>> firePositions;
    };

    /// A decoration that stands on the map from the start. The map data shows its cells as usable.
    struct Scenery {
        /// One of the catalogue's kinds. Its footprint is square, so flipping does not change it.
        int type = 0;
        int row = 0;
        int col = 0;
        /// Drawn mirrored.
        bool flip = false;
    };

    /// None unless the catalogue is complete and everything in it is within bounds.
    static std::optional<LevelDescription> read(const platform::Json& json);
    /// The catalogue's entry in a bundle, such as "Xp7Details.json".
    static std::string fileName(int xp);

    /// The first kind of that type, or null.
    const Kind* find(int type) const;

    /// The level, 1 to 15.
    int xp = 0;
    /// The place's name, in English.
    std::string name;
    /// The bundle's entry that holds the map data.
    std::string defaultDataFileName;
    /// The island with its shallows.
    std::string background;
    /// Where the background's pivot stands.
    Point backgroundPosition;
    /// The bottom left and top right corners of the box that the view stays inside.
    Point cameraMin;
    Point cameraMax;
    Sea sea;
    Colour tornadoColor;
    Colour blowingLeaves;
    Weather weather = Weather::None;
    /// One cell's worth of the tornado's track, with its pivot at the centre.
    std::string dustPicture;
    /// Whether birds and butterflies live here.
    bool hasFlies = false;
    /// The five buildings in the build menu's order, then the two boxes and the decorations.
    std::vector<Kind> kinds;
    std::vector<Scenery> scenery;
};

}  // namespace zephrun

/*
 * Reads a level's look from its source into a Place. Each nested part has its own reader, which
 * lists the keys it takes and fills its struct by position, so the values must stay in the order
 * of the fields. Unusable values go to Source::fail.
 */
#include "island/Place.h"

#include <array>

namespace bake::levels {
namespace {

/// In the order of Weather, which starts at -1.
constexpr std::array WeatherNames{"none", "snow", "rain"};
/// In the order of Site.
constexpr std::array SiteNames{"ground", "beach", "water", "islets"};

Place::Sea readSea(const Source& sea) {
    sea.allow({"deep", "shallow", "foam", "starry"});
    return {readColour(sea["deep"]), readColour(sea["shallow"]), readColour(sea["foam"]), sea.flag("starry")};
}

Place::Coast readCoast(const Source& source) {
    source.allow({"height", "beach", "sand", "layers"});
    Place::Coast coast{static_cast<float>(source["height"].number()), static_cast<float>(source["beach"].number()),
                       readColour(source["sand"])};
    for (const Source& layer : source["layers"].items()) coast.layers.push_back(readColour(layer));
    if (coast.layers.empty()) source["layers"].fail("is empty");
    return coast;
}

Place::Marks readMarks(const Source& marks) {
    marks.allow({"shape", "colour", "count", "size"});
    // The shape is kept as a Source and checked against the known names later, in paintMarks.
    return {marks["shape"], readColour(marks["colour"]), marks["count"].integer(),
            static_cast<float>(marks["size"].number())};
}

std::vector<Place::Ornament> readOrnaments(const Source& source) {
    source.allow({SiteNames[0], SiteNames[1], SiteNames[2], SiteNames[3]});
    std::vector<Place::Ornament> ornaments;
    // The position in SiteNames becomes the Site, so the two must keep one order; a new site also
    // needs its name in the allow call above.
    for (size_t site = 0; site < SiteNames.size(); ++site) {
        const Source parts = source[SiteNames[site]];
        for (const std::string& part : parts.keys())
            ornaments.push_back({static_cast<Place::Site>(site), part, parts[part].integer()});
    }
    return ornaments;
}

}  // namespace

Place Place::read(const Source& source) {
    // Some keys, such as buildings and groves, are listed but not read here.
    source.allow({"name", "weather", "flies", "tornado", "leaves", "dust", "cover", "coverage", "sea", "coast",
                  "ground", "path", "paved", "marks", "ornaments", "buildings", "decorations", "groves"});
    // The weather is its name's position less 1: none gives -1, snow 0 and rain 1.
    Place place{
        .name = source["name"].text(),
        .weather = static_cast<zephrun::LevelDescription::Weather>(readChoice(source["weather"], WeatherNames) - 1),
        .sea = readSea(source["sea"]),
        .coast = readCoast(source["coast"]),
        .ground = readColour(source["ground"]),
        .path = readColour(source["path"]),
        .pavedPaths = source.flag("paved"),
        .dust = readColour(source["dust"]),
        .ornaments = readOrnaments(source["ornaments"])};
    // The coverage is read just when a cover is given, and stays 0 otherwise.
    if (source.has("cover")) {
        place.cover = readColour(source["cover"]);
        place.coverage = static_cast<float>(source["coverage"].number());
    }
    for (const Source& marks : source["marks"].items()) place.marks.push_back(readMarks(marks));
    return place;
}

Colour readColour(const Source& source) {
    const auto colour = parseColour(source.text());
    // This relies on fail not returning, since the colour is dereferenced next.
    if (!colour) source.fail("must be a colour such as \"#40a0ff\"");
    return *colour;
}

}  // namespace bake::levels

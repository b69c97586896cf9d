#pragma once

#include "formats/LevelDescription.h"
#include "village/levels/BuildingsAsPerXp.h"

namespace zephrun {

class CameraController;

inline Vec2 pointOf(LevelDescription::Point point) {
    return {point.x, point.y};
}

/// A level's catalogue, with the templates of its map objects, scenery and sea.
BuildingsAsPerXp buildCatalogue(const LevelDescription& level, const Bundle& bundle);
BuildingDetail describeKind(const LevelDescription::Kind& kind, const Bundle& bundle, bool isScenery);
Template<Object> seaTemplate(const LevelDescription& level, const Bundle& bundle);

void buildWeather(CameraController& camera);
void buildBirds();
/// The curtain between village and attack, closed at first.
Animator& buildClouds();
/// What flies off all that the tornado hits and breaks.
void buildWreckage();

}  // namespace zephrun

#pragma once

#include "scenes/map/MapScene.h"
#include "widgets/Widgets.h"

namespace zephrun {

class BuildingHudController;
class TornadoMover;
struct AttackTuning;
enum class CardUse;

/// Where the steering button is, which the tutorial points at.
inline const Place SteerPlace = at(Anchor::BottomRight, {-124, 118}, {168, 168});
/// The colours of the two turning senses.
inline constexpr Color ClockwiseColor = Color::hex(0x8fe3ff), AnticlockwiseColor = Color::hex(0xffd23e);

// The parts of buildAttack.
TornadoMover& buildTornado(const AttackTuning& tuning);
/// The pools of debris, lightning and floating texts, and the path finder.
void buildAttackEffects();
void buildAttackHud(const MapScene& scene, TornadoMover& tornado, const AttackTuning& tuning);
void buildGiftPanel();
void buildObjectivePage(const MapScene& scene);
void buildResultPage(const MapScene& scene);

/// A row of target cards with their ticks; on the result page also with crosses.
BuildingHudController& targetStrip(Object& parent, const Place& place, CardUse use, int cards);
/// A hand that keeps tapping the middle of the object that it gives. Turn that to point another way than up.
Object& tappingHand(Object& parent, const Place& place, float degrees = 0);

}  // namespace zephrun

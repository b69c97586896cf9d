/*
 * Puts the attack together from its parts and supplies two widgets that those parts share.
 */
#include "scenes/attack/AttackScene.h"

#include "attack/hud/BuildingHudController.h"
#include "formats/AttackTuning.h"
#include "platform/storage/Folders.h"
#include "scenes/shared/BuildingCard.h"
#include "village/build/BuildingDetailHandler.h"

namespace zephrun {

// The tuning lives only as long as this call, so a builder must copy the values it keeps and not
// hold on to the reference.
void buildAttack(const MapScene& scene) {
    const AttackTuning tuning = AttackTuning::read(Resources::json("attack"));
    buildAttackEffects();
    buildAttackHud(scene, buildTornado(tuning), tuning);
    buildGiftPanel();
    buildObjectivePage(scene);
    buildResultPage(scene);
}

BuildingHudController& targetStrip(Object& parent, const Place& place, CardUse use, int cards) {
    const bool onResult = use == CardUse::Result;
    auto& strip = row(parent, place, onResult ? 14 : 6).object().add<BuildingHudController>();
    strip.isResultSCreenUi = strip.enableCross = onResult;
    const Place corner = at(Anchor::TopRight, Vec2(-10), Vec2(onResult ? 48 : 34));
    // One card and one tick are added per round, so the same index finds both. The crosses match
    // that index on the result page and stay empty elsewhere.
    for (int i = 0; i < cards; ++i) {
        BuildingDetailHandler& card = buildingCard(strip.object(), use);
        strip.targets.push_back(card);
        strip.ticks.push_back(picture(card.object(), "icon/tick", corner).object());
        if (onResult) strip.cross.push_back(picture(card.object(), "icon/cross", corner).object());
    }
    return strip;
}

Object& tappingHand(Object& parent, const Place& place, float degrees) {
    Object& hand = box(parent, "Hand", place);
    // The outer box is turned and the finger bobs inside it, so the tapping movement turns with
    // the hand.
    hand.setRotation(degrees);
    Object& finger = picture(hand, "ui/hand", at({0, -14}, {91, 112})).object();
    finger.setPivot(sprite("ui/hand")->pivot);
    keepBobbing(finger, {0, -24}, 0.4s);
    return hand;
}

}  // namespace zephrun

/*
 * Builds the page of the lucky wheel, with the wheel on the left and the panel with the spin
 * button on the right. prizeWheel reads the prizes from the "wheel" JSON and makes a label and a
 * peg for each. These are children of the face and turn with it, while the rim, hub and pointer
 * stay still on the stand. The pegs and the pointer have colliders, through which they meet as the
 * wheel turns.
 */
#include "platform/physics/Collider.h"
#include "platform/storage/Folders.h"
#include "scenes/screens/ScreenParts.h"
#include "screens/wheel/ColliderInfo.h"
#include "screens/wheel/LuckyWheelUI.h"
#include "screens/wheel/SpinWheel.h"

namespace zephrun {

namespace {

constexpr float FaceSize = 528;
// The pegs' centres run on a circle 8 inside the edge of the face: 528 / 2 - 8 = 256.
constexpr float PegRadius = FaceSize / 2 - 8;

/// A prize's text names its kind with one of these words.
Text& withPrizeIcons(Text& text) {
    constexpr std::pair<const char*, const char*> Defences[] = {
        {"Bomb", "icon/defence-mine"}, {"Chopper", "icon/defence-chopper"}, {"Ballon", "icon/defence-balloons"},
        {"Wall", "icon/defence-wall"}, {"Chest", "icon/defence-chest"},     {"Tesla", "icon/defence-tesla"}};
    withIcons(text);
    // Added to the icons from withIcons. A prize's text has to use the word as it is spelt here,
    // "Ballon" included.
    for (const auto& [word, icon] : Defences) withIcon(text, word, icon);
    return text;
}

/// A wedge's label, which reads from the hub outwards, and the peg at its edge.
Text& wedge(Object& face, size_t index) {
    constexpr float WedgeAngle = 360.0f / WheelTuning::Wedges;
    // Wedge 0 points straight up and the next ones follow clockwise. With 8 wedges, for example,
    // the step is 45, so wedge 2 lies at 90 - 90 = 0, on the right, and its peg half a step
    // further back at 22.5.
    const float angle = 90 - WedgeAngle * static_cast<float>(index);
    Object& peg = picture(face, "wheel/peg", at(directionOf(angle + WedgeAngle / 2) * PegRadius, {26, 26})).object();
    peg.add<Collider>(Collider::circle(13), Collider::Body::Moving);
    peg.add<ColliderInfo>();
    // The label is 164 wide around a distance of 160 and so reaches from 78 to 242, short of the
    // pegs at 256. Aligned right and turned by the wedge's angle, the text ends near the rim.
    Text& text = withPrizeIcons(label(face, at(directionOf(angle) * 160.0f, {164, 90}), 62, {}, Anchor::Right));
    text.object().setRotation(angle);
    return text;
}

SpinWheel& prizeWheel(Object& stand) {
    picture(stand, "ui/glow", sized({900, 900})).color = Theme::Highlight.withAlpha(0.6f);
    // The rim is 528 * 500 / 440 = 600 wide and shows 36 around the face. It follows FaceSize, so
    // the two stay in proportion.
    picture(stand, "wheel/rim", sized(Vec2(FaceSize * 500 / 440)));
    Object& face = picture(stand, "wheel/face", sized(Vec2(FaceSize))).object();
    auto& wheel = face.add<SpinWheel>();
    wheel.animationCurves = {Ease::OutCubic, Ease::OutQuad, Ease::InOutSine};
    for (const WheelTuning::Prize& prize : WheelTuning::read(Resources::json("wheel")).prizes) {
        // The index is the number of prizes stored so far, so the wedge has to be made before its
        // prize is pushed. The angles come from WheelTuning::Wedges, so the wheel closes evenly if
        // the JSON lists exactly that many prizes.
        wheel.prizeTexts.push_back(wedge(face, wheel.prize.size()));
        wheel.prize.push_back({prize.type, prize.reward});
    }
    picture(stand, "wheel/hub", sized({124, 124}));
    Object& pointer = picture(stand, "wheel/pointer", at({0, PegRadius + 36}, {66, 90})).object();
    pointer.name = ColliderInfo::PointerName;
    // The circle is moved 36 down, which cancels the pointer's 36 above the pegs. Its centre is
    // thus at 256, right on the pegs' path.
    pointer.add<Collider>(Collider::circle(22, {0, -36}));

    Object& prizeBox = tuckAway(box(stand, "Prize"));
    rays(prizeBox, sized({640, 640}), Colors::White);
    wheel.rewardUi = prizeBox;
    wheel.rewardTex = withPrizeIcons(label(popupPanel(prizeBox, {380, 170}, {0, 0}), filling(28), 72));
    return wheel;
}

}  // namespace

void buildLuckyWheel(const MapScene& scene) {
    auto& page = addPage<LuckyWheelUI>(scene, PAGE::LuckyWheel);
    page.spinWheel = box(page.object(), "Wheel", at({-250, -14}, Vec2(FaceSize)));
    page.spinWEheel = prizeWheel(*page.spinWheel);

    Object& panel = popupPanel(page.object(), {440, 440}, {330, -14});
    page.spinTitle = panel;
    page.titleText = ribbonTitle(panel);
    shining(panel, "icon/gifts-2", {0, 72}, 150);
    page.timerText = bodyText(panel, at({0, -54}, {360, 64}), 24);
    page.closeButtonImage = closeButton(panel, calling(page, &LuckyWheelUI::close)).object();
    const TextButton spin =
        button(panel, "Spin", Green, at(Anchor::Bottom, {0, 80}, {280, 88}), calling(page, &LuckyWheelUI::spin));
    page.spinBUtton = spin.object;
    page.spinButton = spin.object.add<Group>();
    page.spinText = spin.text;
    // The wheel, the panel and the button start at scale 0 and stay out of sight until they are
    // scaled up. The button lies in the panel, so it needs both scales to be raised.
    for (Object* part : {page.spinWheel.get(), &panel, &spin.object}) part->setScale(0);
}

}  // namespace zephrun

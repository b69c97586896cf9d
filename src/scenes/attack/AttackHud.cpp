/*
 * Builds the display shown during an attack and wires it to its controllers. Each helper creates
 * one group of widgets and stores references to them in InGameHudController or, for the timer, the
 * strength bars and the target cards, in a handler of their own. Button presses travel back
 * through lambdas that call the HUD controller. Little is decided here: texts and several pictures
 * start empty and wait for the controllers to fill them.
 */
#include "attack/hud/BuildingHudController.h"
#include "attack/hud/InGameHudController.h"
#include "attack/hud/TimerHandler.h"
#include "attack/hud/TornadoHudHandler.h"
#include "attack/objective/ObjectiveHandler.h"
#include "attack/tornado/TornadoMover.h"
#include "core/base/AnimatorConstants.h"
#include "core/effects/CoinAdder.h"
#include "core/mainscreen/UIHandler.h"
#include "formats/AttackTuning.h"
#include "platform/audio/AudioSource.h"
#include "platform/motion/Animator.h"
#include "platform/motion/TweenAnimation.h"
#include "scenes/attack/AttackScene.h"
#include "scenes/shared/BuildingCard.h"

namespace zephrun {

namespace {

// Shared by the timer and its help, so that the hole in the dimmer and the pointing hand follow
// when the timer is moved.
const Place TimerPlace = at(Anchor::TopRight, {-160, -52}, {272, 68});

void addOpponent(Object& top, InGameHudController& hud) {
    Object& plate = picture(top, "ui/pill", at(Anchor::TopLeft, {190, -54}, {260, 72})).object();
    hud.oppNameText = label(plate, at({18, 15}, {190, 28}), 24, {}, Anchor::Left);
    picture(plate, "icon/coin", at({-64, -15}, {28, 28}));
    hud.oppCoinsText = label(plate, at({34, -15}, {158, 28}), 24, {}, Anchor::Left);
    hud.oppCoinsText->color = Theme::Highlight;
    hud.oppProfileImage = portrait(top, at(Anchor::TopLeft, {60, -56}, {88, 88}));
    Object& level = picture(top, "icon/star", at(Anchor::TopLeft, {26, -92}, {44, 44})).object();
    hud.xpText = label(level, at({0, -2}, {30, 24}), 19);
}

// The plate starts without a picture; the controller receives one background for an attack and one
// for a raid to put there.
void addLoot(Object& top, InGameHudController& hud) {
    hud.attackBg = sprite("ui/pill");
    hud.raidBg = sprite("ui/pill-raid");
    hud.StolenBgImage = emptyPicture(top, at(Anchor::Top, {0, -54}, {340, 72}));
    Object& plate = hud.StolenBgImage->object();
    // The coin on this plate becomes the target that the shared CoinAdder knows for the attack, so
    // CoinAdder has to be reachable before the HUD is built.
    CoinAdder::Instance().coinsIngameEndPOint =
        picture(plate, "icon/coin", at(Anchor::Left, {40, 0}, {58, 58})).object();
    hud.yopStoleText = label(plate, at({14, 19}, {230, 24}), 20);
    hud.stolenCoinsText = label(plate, at({14, -11}, {230, 40}), 36);
    hud.stolenCoinsText->gradient = Theme::GoldText;
    hud.multiplierText = label(plate, at(Anchor::Bottom, {0, -16}, {200, 26}), 21);
}

void addTargets(Object& top, InGameHudController& hud) {
    Layout& line = row(top, at(Anchor::TopLeft, {226, -170}, {420, 98}), 0);
    hud.horizontalLayout = line;
    // The strip gets its full number of cards once, up to the most targets that an objective can
    // have.
    auto& strip = targetStrip(line.object(), sized({420, 98}), CardUse::AttackHud, ObjectiveHandler::MostTargets);
    // This lookup relies on targetStrip building on a row, whose Layout sits on the same object as
    // the controller it returns. Left alignment keeps a shorter set of cards at the start of the
    // line.
    strip.object().get<Layout>()->align = Anchor::Left;
}

// The length comes from the attack's tuning; the handler gets it as maxTime together with the
// widgets it drives.
void addTimer(Object& root, float seconds) {
    auto& timer = box(root, "Timer", TimerPlace).add<TimerHandler>();
    timer.maxTime = seconds;
    timer.normalBarColor = Theme::Good;
    timer.remainingBarColor = Theme::Highlight;
    Object& plate = picture(timer.object(), "ui/pill", filling()).object();
    timer.insideObject = plate;
    picture(plate, "icon/clock", at(Anchor::Left, {16, 0}, {70, 70}));
    timer.timeLeftText = label(plate, at({-12, 15}, {130, 26}), 20, {}, Anchor::Left);
    timer.progressBar = progressBar(plate, at({-12, -14}, {136, 22}));
    timer.timeText = label(plate, at(Anchor::Right, {-42, 0}, {62, 50}), 42);
    timer.extraTimeText = label(plate, at(Anchor::Bottom, {0, -18}, {240, 30}), 25);
    timer.extraTimeText->color = ClockwiseColor;
    // Holds the label's own object, so that the extra time can be shown and hidden without
    // touching the rest of the plate.
    timer.extraTimeObject = timer.extraTimeText->object();
    timer.extraTimeObject->setActive(false);
    // This large text hangs on the root and not on the plate, so it stands near the middle of the
    // screen, away from the timer.
    timer.text = label(root, at({0, 60}, {300, 220}), 170);
    timer.text->gradient = Theme::GoldText;
    timer.source = timer.object().add<AudioSource>();
    timer.source->clip = audioClip("buzzer");
}

void addStrengthBar(Object& root, InGameHudController& hud) {
    constexpr Color Weak = Color::hex(0x7fe06a), Middling = Color::hex(0xffd23e), Strong = Color::hex(0xff5a3c);
    // The number of bars follows the tornado's greatest strength. It has to be at least 2, as the
    // colour step below divides by one less than this.
    constexpr int Bars = TornadoMover::maxTornadoStreanght;
    Object& plate = picture(root, "ui/pill", at(Anchor::Bottom, {0, 46}, {420, 52})).object();
    Image& glow = picture(plate, "ui/glow", at(Anchor::Left, {10, 8}, {170, 170}));
    Object& emblem = picture(plate, "ui/logo-tornado", at(Anchor::Left, {10, 8}, {74, 80})).object();
    auto& strength = plate.add<TornadoHudHandler>();
    for (int i = 0; i < Bars; ++i) {
        // Runs from 0 to 2 over the bars: the first half blends weak into middling, the second
        // middling into strong. With 5 bars the shares are 0, 0.5, 1, 1.5 and 2, so the third is
        // exactly middling. Starting with a float keeps the division from being cut to whole
        // numbers.
        const float share = 2.0f * i / (Bars - 1);
        const Color color = share < 1 ? mix(Weak, Middling, share) : mix(Middling, Strong, share - 1);
        // A step of 50 and a width of 48 leave a gap of 2 between bars. They are pushed in order,
        // so the index in the list is also the position from the left.
        strength.progressBars.push_back(progressBar(plate, at(Anchor::Left, {78 + 50 * i, 0}, {48, 30}), color));
    }
    glow.color = Strong;
    // The normal state has to hide the glow and put the emblem back to 1, because the looping clip
    // of the full state may be left at any scale up to 1.25.
    strength.animator = plate.add<Animator>()
                            .when(AnimatorConstants::State, AnimatorConstants::ProgressbarNormal,
                                  Clip().show(glow.object(), false).scale(emblem, {{0s, 1}}))
                            .when(AnimatorConstants::State, AnimatorConstants::ProgressbarFull,
                                  Clip(0.5s)
                                      .loop()
                                      .show(glow.object(), true)
                                      .scale(emblem, {{0s, 1.05f}, {0.25s, 1.25f}, {0.5s, 1.05f}}));
    hud.progressBarObject = plate;
    // Sets the scale to 1.2 before each run, so a replay starts with the same jolt even if the
    // last one was cut short.
    hud.progressBarAnimation = plate.add<TweenAnimation>().add("TornadoProgressBar", [&plate] {
        plate.setScale(1.2f);
        return scaleTo(plate, 1.0f, 0.6s).ease(Ease::OutElastic);
    });
}

void addSteering(Object& root, InGameHudController& hud) {
    // A hurried thumb may miss the picture.
    Object& area = box(root, "Steer", at(SteerPlace.anchor, SteerPlace.offset, SteerPlace.size * 1.4f));
    // The touch area is 1.4 times the picture, about 235 units across for a picture of 168; the
    // ring at 1.2 times lies between the two.
    hud.ingameTornadoBUtton = area;
    hud.ingameTornadoBUttonOutline = picture(area, "ui/ring", sized(SteerPlace.size * 1.2f));
    hud.ingameTornadoBUttonOutline->color = AnticlockwiseColor;
    hud.normalImage = sprite("ui/steer");
    hud.presedImage = sprite("ui/steer-pressed");
    hud.ingameButtonImage = emptyPicture(area, sized(SteerPlace.size));
    // Uses press and release instead of a click, because the controller needs to know both when
    // the thumb goes down and when it lifts.
    auto& steer = area.add<Button>();
    steer.onPress = [&hud] { hud.tornadoButtonPressed(); };
    steer.onRelease = [&hud] { hud.TornadoButtonReleased(); };
}

void addGiftButton(Object& root, InGameHudController& hud) {
    const IconButton gift =
        roundButton(root, "Gift box", Gold, "icon/gift", at(Anchor::BottomLeft, {86, 84}, {112, 112}),
                    [&hud] { hud.generateIngameGift(); });
    hud.ingameGiftButon = gift.object;
    hud.ingameGiftsCount = badge(gift.object, {-16, -16});
    hud.ingameGiftsCountPlus = picture(gift.object, "ui/round-green", at(Anchor::BottomRight, {-14, 16}, {38, 38}));
    picture(hud.ingameGiftsCountPlus->object(), "icon/plus", filling(9));
    hud.ingameGiftHandObject = tappingHand(gift.object, at({24, 24}, {0, 0}), 140);
}

void addGuideArrow(Object& root, TornadoMover& tornado) {
    // Hung by this corner, the arrow stays half the box away from every edge, and so clear of the HUD.
    tornado.topLeftTransofrm = box(root, "Guide", sized({260, 380})).setPivot(Anchor::TopRight);
    // Placed on the guide's pivot corner with no size, so turning it swings the arrow around that
    // very point.
    Object& turner = box(*tornado.topLeftTransofrm, "Turner", at(Anchor::TopRight, {0, 0}, {0, 0}));
    tornado.topLeft = picture(turner, "ui/arrow", sized({76, 76}));
    tornado.topLeft->object().setRotation(-90);
    // Only the picture is switched off; its objects stay active, and the arrow appears once the
    // picture is enabled.
    tornado.topLeft->setEnabled(false);
    keepBobbing(tornado.topLeft->object(), {20, 0}, 0.3s);
}

void addTimerHelp(Object& root, InGameHudController& hud) {
    Object& help = box(root, "Timer help");
    help.setActive(false);
    hud.helperObject = help;
    // The hole is the timer's place with a margin: 272 by 68 grows to 316 by 88, and its middle
    // moves 8 to the left.
    dimmer(help).hole =
        box(help, "Hole", at(TimerPlace.anchor, TimerPlace.offset - Vec2(8, 0), TimerPlace.size + Vec2(44, 20)));
    tappingHand(help, at(TimerPlace.anchor, TimerPlace.offset - Vec2(0, 36), {0, 0}), -20);
    Object& panel = popupPanel(help, {620, 330});
    hud.helperTitle = ribbonTitle(panel);
    picture(panel, "icon/clock", at({-210, 22}, {110, 110}));
    hud.helperMessage = bodyText(panel, at({60, 22}, {400, 130}), 29);
    hud.helperMessage->style.balance = true;
    hud.helperOkText =
        button(panel, "OK", Green, at(Anchor::Bottom, {0, 70}, {220, 76}), [&hud] { hud.timerHelpCompleted(); }).text;
}

}  // namespace

// The root starts inactive and is added to the UI handler's list of attack HUDs; nothing here
// shows it. The tornado has to exist already, since its guide arrow is made here and stored in it.
void buildAttackHud(const MapScene& scene, TornadoMover& tornado, const AttackTuning& tuning) {
    Object& root = box(scene.hud, "Attack HUD");
    root.setActive(false);
    scene.ui.IngaHuds.push_back(root);
    auto& hud = root.add<InGameHudController>();

    addGuideArrow(root, tornado);
    Object& top = box(root, "Top");
    hud.topHudObject = top;
    addOpponent(top, hud);
    addLoot(top, hud);
    addTargets(top, hud);
    addTimer(root, tuning.seconds);
    addStrengthBar(root, hud);
    addSteering(root, hud);
    addGiftButton(root, hud);
    addTimerHelp(root, hud);
}

}  // namespace zephrun

/*
 * Puts together the main screen of the village: the shared overlays, the HUD with its groups of
 * buttons, and then the top menu and the build menu. The UIHandler is the meeting point, as the
 * builders store their texts and objects in it and their clicks call its methods. The CoinAdder
 * for the flying rewards is made here and handed to the top bar, which gives it the icons to fly
 * to. Later children lie over earlier ones, so the order of the calls is also the order of
 * drawing.
 */
#include "scenes/mainscreen/MainScreen.h"

#include "core/base/AnimatorConstants.h"
#include "core/effects/CoinAdder.h"
#include "core/mainscreen/UIHandler.h"
#include "core/text/StringConstants.h"
#include "platform/motion/Animator.h"
#include "scenes/shared/Celebration.h"
#include "screens/offers/WATCH_VIDEO_TYPE.h"
#include "screens/settings/SettingsPopUpHandler.h"
#include "widgets/Widgets.h"

namespace zephrun {

namespace {

// The round button's own icon is moved up and to the left, which makes room for the smaller second
// picture at its lower right.
void buildBuildButton(Object& hud, UIHandler& ui) {
    const IconButton build = roundButton(hud, "Build", Gold, "icon/village",
                                         at(Anchor::BottomLeft, {92, 88}, {140, 140}), [&ui] { ui.openBuildMenu(); });
    build.icon.object().place(Anchor::Center, {-5, 10}, {92, 92});
    picture(build.object, "icon/build", at({32, -20}, {72, 72}));
    ui.buildMenuCount = badge(build.object, {-22, -22});
    // badge returns the text, so its parent is scaled to enlarge the count and its background
    // together.
    ui.buildMenuCount->object().parent()->setScale(1.25f);
}

/// A button that slides out the two video offers.
void buildVideoSet(Object& hud, UIHandler& ui) {
    Object& set = box(hud, "WatchVideoSet", at(Anchor::TopLeft, {62, -190}, {76, 76}));
    // Two buttons of 72 with a gap of 8 take 152 of the 160, so a third offer needs a wider row.
    Layout& offers = row(set, at(Anchor::Right, {8, 0}, {160, 72}), 8);
    offers.align = Anchor::Left;
    // With its pivot on the left, the drawer keeps its left end in place while its scale changes,
    // and so seems to slide out from the toggle.
    Object& drawer = offers.object().setPivot(Anchor::Left);
    const auto addOffer = [&](const char* name, const char* icon, WATCH_VIDEO_TYPE type) {
        const IconButton offer = roundButton(drawer, name, Green, icon, sized({72, 72}),
                                             [&ui, type] { ui.openWatchVideoCoins(static_cast<int>(type)); });
        picture(offer.object, "icon/video", at(Anchor::BottomRight, {-12, 14}, {32, 32}));
        // The offers are listed one by one, besides the set that holds them and the HUD that holds
        // the set. Their order in the list is HUD, coin offer, energy offer, set.
        ui.mainMenuHuds.push_back(offer.object);
    };
    addOffer("WatchVideoCoin", "icon/coin", WATCH_VIDEO_TYPE::COIN);
    addOffer("WatchVideoEnergy", "icon/energy", WATCH_VIDEO_TYPE::ENERGY);
    const IconButton toggle =
        roundButton(set, "Videos", Blue, "icon/video", sized({76, 76}), [&ui] { ui.watchVideoButtonClicked(); });
    keepPulsing(toggle.icon.object(), 1.1f, 0.9s);

    // Equals the end of the CLOSED clip, so the drawer is shut before the animator has played
    // anything.
    drawer.setScale(0);
    // Opening overshoots to 1.1 at 0.15 s and settles at 1 at 0.25 s, while closing shrinks the
    // drawer to 0 within 0.12 s.
    ui.watchVideoAnimator =
        set.add<Animator>()
            .when(AnimatorConstants::State, AnimatorConstants::CLOSED, Clip(0.12s).scale(drawer, {{0.12s, 0}}))
            .when(AnimatorConstants::State, AnimatorConstants::OPENED,
                  Clip(0.25s).scale(drawer, {{0.15s, 1.1f}, {0.25s, 1}}));
    ui.mainMenuHuds.push_back(set);
}

// The overlay starts hidden. Its text is set by an event at the start of the clip and not while
// building, so it takes the value that Please_wait has when the clip plays.
Object& buildPleaseWait() {
    Object& overlay = screenCanvas(Object::root(), "Please wait", CanvasOrder::Busy - 1).object();
    overlay.setActive(false);
    dimmer(overlay);
    Object& panel = popupPanel(overlay, {460, 150});
    spinner(panel, at(Anchor::Left, {86, 2}, {76, 76})).color = Theme::Ink;
    Text& text = bodyText(panel, at({52, 2}, {280, 50}), 32);
    overlay.add<Animator>().play(Clip().event(0s, [&text] { text.setText(StringConstants::Please_wait); }));
    return overlay;
}

CoinAdder& buildFlyingRewards() {
    auto& rewards =
        screenCanvas(Object::root(), "Flying rewards", CanvasOrder::FlyingRewards).object().add<CoinAdder>();
    rewards.minRadius = 70;
    rewards.maxRadius = 170;
    // Turns a bare object of the pool into a reward: the controller comes first, as the image is
    // then stored in its icon.
    rewards.pool.source = [](Object& object) -> CoinAnimController& {
        auto& coin = object.add<CoinAnimController>();
        coin.icon = object.add<Image>();
        return coin;
    };
    return rewards;
}

}  // namespace

void buildMainScreen(const MapScene& scene) {
    UIHandler& ui = scene.ui;
    ui.rect = scene.hud;
    // A box without size marks a point, here the middle of the HUD canvas.
    ui.screenCenter = box(scene.hud, "Screen centre", sized(Vec2(0)));
    ui.pleaseWaitOpponentUI = buildPleaseWait();
    ui.resultSCreenparticle = confetti(screenCanvas(Object::root(), "Celebration", CanvasOrder::Overlays + 1).object());

    Object& hud = box(scene.hud, "Village HUD");
    ui.mainMenuHuds.push_back(hud);
    buildBuildButton(hud, ui);
    buildVideoSet(hud, ui);
    buildAttackCorner(hud, ui);
    // Last, as its energy flies over the attack button.
    buildTopBar(hud, ui, buildFlyingRewards());
    // Changing the language leaves the texts that are already set as they are, so setMainMenuData
    // runs again.
    SettingsPopUpHandler::LocalizationChanged.add(ui, [&ui] { ui.setMainMenuData(); });

    buildTopMenu(scene);
    buildBuildMenu(scene);
}

}  // namespace zephrun

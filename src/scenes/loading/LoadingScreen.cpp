/*
 * Builds the loading screen: a splash picture, a bobbing logo, a progress bar, the user's id, the
 * first-login menu and the intro. LoadingGame receives references to the parts it works with, of
 * which the picture, the bar and the menu start hidden. The intro is added last so that it covers
 * the rest, and it fades and switches itself off when the logo's animation ends.
 */
#include "core/sound/SoundManager.h"
#include "core/startup/FristLoginMenu.h"
#include "core/startup/LogoHandler.h"
#include "platform/motion/Tween.h"
#include "scenes/loading/SplashScene.h"
#include "widgets/Widgets.h"

namespace zephrun {

namespace {

/// Keeps the name and the menu clear of the tornado in the picture.
constexpr float TitleShift = -196;

// Wraps a menu action so that the tap sound starts before it runs. The menu is held by reference
// and must outlive the button, which holds here because the buttons sit below the menu's own
// object.
std::function<void()> tapping(FristLoginMenu& menu, void (FristLoginMenu::*action)()) {
    return [&menu, action] {
        SoundManager::Play(SOUND::SOUND_TAP);
        (menu.*action)();
    };
}

Text& smallPrint(Object& panel, const Place& place) {
    Text& text = bodyText(panel, place, 18);
    text.color = Theme::FaintInk;
    return text;
}

FristLoginMenu& firstLoginMenu(Object& canvas) {
    Object& page = box(canvas, "FirstLoginMenu");
    // Switched off before the menu component is added, so that the menu is not active while its
    // fields are still empty.
    page.setActive(false);
    auto& menu = page.add<FristLoginMenu>();
    Object& panel = popupPanel(page, {720, 400}, {TitleShift, -122});
    menu.popUP = panel;
    menu.TitleText = ribbonTitle(panel);
    picture(panel, "icon/friends", at({-250, 92}, {100, 100}));
    menu.MessegeText = bodyText(panel, at({56, 92}, {490, 96}), 28);

    constexpr Vec2 ButtonSize{280, 80};
    // With buttons 280 wide, this leaves 22 on either side of the middle, a gap of 44. The small
    // print uses the same centres to stay below its button.
    constexpr float Side = 162;
    menu.guestText =
        button(panel, "Guest", Blue, at({-Side, -10}, ButtonSize), tapping(menu, &FristLoginMenu::GuestClicked)).text;
    menu.ConnectText = button(panel, "Connect", Green, at({Side, -10}, ButtonSize),
                              tapping(menu, &FristLoginMenu::facebookLoginClicked))
                           .text;
    menu.extramesseg = smallPrint(panel, at({-Side, -76}, {310, 44}));
    menu.condiationText = smallPrint(panel, at({Side, -76}, {310, 44}));

    Object& policy = box(panel, "Privacy", at({0, -138}, {620, 56}));
    // The whole box is the button, so a tap beside the words counts too.
    policy.add<Button>(tapping(menu, &FristLoginMenu::openPricayUrl));
    menu.policyText = bodyText(policy, filling(), 19);
    return menu;
}

void addIntro(Object& canvas) {
    Object& intro = box(canvas, "Intro");
    auto& group = intro.add<Group>();
    auto& handler = intro.add<LogoHandler>();
    buildLogo(intro, [&intro, &group, &handler] {
        // The handler is told before the fade starts, so the intro still covers the screen in part
        // for 0.25 seconds after that.
        handler.logoAnimComleted();
        fadeTo(group, 0, 0.25s).onComplete([&intro] { intro.setActive(false); });
    });
}

}  // namespace

void buildLoadingScreen() {
    Object& canvas = screenCanvas(Object::root(), "LoadingScreen", CanvasOrder::Hud).object();
    auto& loading = canvas.add<LoadingGame>();
    loading.BgImage = picture(canvas, "ui/splash", filling());
    loading.BgImage->fit = Image::Fit::Cover;
    loading.BgImage->setEnabled(false);
    keepBobbing(picture(canvas, "ui/logo", at({TitleShift, 232}, {640, 200})).object(), {0, 8}, 1.4s);

    loading.image = progressBar(canvas, at(Anchor::Bottom, {0, 50}, {560, 36}), Theme::Highlight);
    // The bar's builder returns an image inside the bar, so the parent has to be hidden to take
    // the whole bar away.
    loading.loadingObject = loading.image->object().parent();
    loading.loadingObject->setActive(false);
    loading.userIdText = bodyText(canvas, at(Anchor::BottomLeft, {132, 18}, {240, 24}), 16, {}, Anchor::Left);
    loading.userIdText->color = Colors::White.withAlpha(0.6f);
    loading.firstLoginMenu = firstLoginMenu(canvas);
    addIntro(canvas);
}

}  // namespace zephrun

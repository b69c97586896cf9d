/*
 * Builds two popups that stop the player, one for a forced update and one for a blocked account.
 * Both come from one template, which makes the hidden popup with its title and message, and the
 * caller then adds the buttons.
 */
#include "core/startup/BlockedUiHandler.h"
#include "core/startup/ForceUpdateUI.h"
#include "scenes/loading/SplashScene.h"
#include "widgets/Widgets.h"

namespace zephrun {

namespace {

// The panel is 390 high and ends at -195, and the message ends at -64. Buttons 76 high at -130 run
// from -168 to -92, between the two.
constexpr Vec2 ButtonSize{220, 76};
constexpr float ButtonLine = -130;

// Screen must have the fields childMenu, TitleText and MessegeText. It sits on the canvas and not
// on childMenu, so it stays active while the popup is hidden.
template <class Screen>
Screen& stopScreen(std::string name) {
    Object& canvas = screenCanvas(Object::root(), std::move(name), CanvasOrder::ConnectionError).object();
    // Restoring a profile starts up again from the village.
    canvas.keepAcrossScenes();
    auto& screen = canvas.add<Screen>();
    screen.childMenu = box(canvas, "Popup");
    // The popup is hidden twice, by scale and by being inactive, so showing it means undoing both.
    screen.childMenu->setScale(0);
    screen.childMenu->setActive(false);
    dimmer(*screen.childMenu);
    Object& panel = popupPanel(*screen.childMenu, {640, 390});
    screen.TitleText = ribbonTitle(panel);
    screen.MessegeText = bodyText(panel, at({0, 26}, {540, 180}), 28);
    return screen;
}

}  // namespace

void buildStopScreens() {
    auto& update = stopScreen<ForceUpdateUI>("ForceUpdate");
    update.quitText = button(*update.childMenu, "Cancel", Red, at({-130, ButtonLine}, ButtonSize), [&update] {
                          update.Cancel();
                      }).text;
    update.updateText = button(*update.childMenu, "Update", Green, at({130, ButtonLine}, ButtonSize), [&update] {
                            update.BuyClicked();
                        }).text;

    auto& blocked = stopScreen<BlockedUiHandler>("Blocked");
    blocked.OkText = button(*blocked.childMenu, "OK", Green, at({0, ButtonLine}, ButtonSize), [&blocked] {
                         blocked.BuyClicked();
                     }).text;
}

}  // namespace zephrun

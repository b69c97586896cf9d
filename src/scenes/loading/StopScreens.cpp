#include "core/startup/BlockedUiHandler.h"
#include "core/startup/ForceUpdateUI.h"
#include "scenes/loading/SplashScene.h"
#include "widgets/Widgets.h"

namespace zephrun {

namespace {

constexpr Vec2 ButtonSize{220, 76};
constexpr float ButtonHeight = 74;

template <class Screen>
Screen& stopScreen(std::string name) {
    Object& canvas = screenCanvas(Object::root(), std::move(name), CanvasOrder::ConnectionError).object();
    auto& screen = canvas.add<Screen>();
    Object& panel = popupPanel(canvas, {640, 390});
    panel.setScale(0);
    panel.setActive(false);
    screen.childMenu = panel;
    screen.TitleText = ribbonTitle(panel);
    screen.MessegeText = bodyText(panel, at({0, 26}, {540, 180}), 28);
    return screen;
}

}  // namespace

void buildStopScreens() {
    auto& update = stopScreen<ForceUpdateUI>("ForceUpdate");
    update.quitText =
        button(*update.childMenu, "Cancel", Red, at(Anchor::Bottom, {-130, ButtonHeight}, ButtonSize), [&update] {
            update.Cancel();
        }).text;
    update.updateText =
        button(*update.childMenu, "Update", Green, at(Anchor::Bottom, {130, ButtonHeight}, ButtonSize), [&update] {
            update.BuyClicked();
        }).text;

    auto& blocked = stopScreen<BlockedUiHandler>("Blocked");
    blocked.OkText =
        button(*blocked.childMenu, "OK", Green, at(Anchor::Bottom, {0, ButtonHeight}, ButtonSize), [&blocked] {
            blocked.BuyClicked();
        }).text;
}

}  // namespace zephrun

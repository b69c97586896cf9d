/*
 * Builds the network side of the start-up: a request handler with two waiting overlays, a popup
 * for connection errors, and an object that carries FCMHandler and SceneLoader. They sit on
 * objects that are kept across scenes, so a second call would add a second set.
 */
#include "backend/errors/ConnectionErrorPopup.h"
#include "backend/requests/HttpRequest.h"
#include "backend/requests/HttpRequestHandler.h"
#include "backend/requests/LateSave.h"
#include "core/startup/SceneLoader.h"
#include "platform/motion/TweenAnimation.h"
#include "scenes/loading/SplashScene.h"
#include "sdk/Settings.h"
#include "services/push/FCMHandler.h"
#include "widgets/Widgets.h"

namespace zephrun {

namespace {

Canvas& lastingCanvas(std::string name, int order) {
    Canvas& canvas = screenCanvas(Object::root(), std::move(name), order);
    canvas.object().keepAcrossScenes();
    return canvas;
}

/// Blocks the screen at once, but shows only after `unseen`.
Object& waitingVeil(Object& parent, std::string name, Color shade, Seconds unseen) {
    Object& veil = box(parent, std::move(name));
    auto& group = veil.add<Group>();
    dimmer(veil, shade);
    picture(veil, "ui/circle", at({0, 0}, {132, 132})).color = Theme::Dim;
    spinner(veil, at({0, 0}, {88, 88}));
    // The alpha is set to 0 when the tween begins, before the delay, so a veil that is shown again
    // starts unseen again. The tween is unscaled, and so goes on while the game's time is stopped.
    const auto appear = [&group, unseen] {
        group.color.a = 0;
        return fadeTo(group, 1, 0.2s).delay(unseen).unscaled();
    };
    veil.add<TweenAnimation>().add("appear", appear, TweenAnimation::Play::WhileEnabled);
    veil.setActive(false);
    return veil;
}

void buildRequestHandler() {
    Canvas& canvas = lastingCanvas("Requests", CanvasOrder::Busy);
    // The canvas starts disabled, and the handler gets a reference to it along with the two veils.
    canvas.setEnabled(false);
    auto& handler = canvas.object().add<HttpRequestHandler>();
    canvas.object().add<LateSave>();
    handler.canvas = canvas;
    // Most requests are over within a third of a second, and must not flash.
    handler.whiteImageObject = waitingVeil(canvas.object(), "Waiting", Colors::White.withAlpha(0.22f), 0.33s);
    handler.blackImageObject = waitingVeil(canvas.object(), "Retrying", Theme::Dim, 0s);
    handler.poolSize = 4;
    // The handler calls this to make a request, and chooses the object that carries it.
    handler.httpRequestObj = [](Object& object) -> HttpRequest& { return object.add<HttpRequest>(); };
    // The cast goes by number, so both enums must give an environment the same value.
    handler.env = static_cast<ENV_PLAY_VORLEX>(Settings::current().environment);
}

void buildConnectionError() {
    Object& canvas = lastingCanvas("ConnectionError", CanvasOrder::ConnectionError).object();
    auto& popup = canvas.add<ConnectionErrorPopup>();
    popup.background = dimmer(canvas);
    // Background and panel are hidden separately, while the canvas and the popup component on it
    // stay active. Showing the popup takes both.
    popup.background->setEnabled(false);

    Object& panel = popupPanel(canvas, {640, 370});
    panel.setActive(false);
    popup.popUP = panel;
    popup.TitleText = ribbonTitle(panel);
    picture(panel, "icon/offline", at({-196, 24}, {132, 132}));
    popup.MessegeText = bodyText(panel, at({80, 24}, {380, 160}), 28);
    popup.OkText =
        button(panel, "Retry", Green, at(Anchor::Bottom, {0, 74}, {240, 76}), [&popup] { popup.OkPressed(); }).text;
}

}  // namespace

void buildBackEnd() {
    buildRequestHandler();
    buildConnectionError();

    Object& startUp = Object::create("Start-up");
    startUp.keepAcrossScenes();
    startUp.add<FCMHandler>();
    startUp.add<SceneLoader>();
}

}  // namespace zephrun

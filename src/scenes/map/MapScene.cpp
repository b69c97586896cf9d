/*
 * Creates the engine, the interface and its two canvases, and then runs the builders of the
 * scene's parts on them.
 */
#include "scenes/map/MapScene.h"

#include "core/engine/GameEngine.h"
#include "core/mainscreen/UIHandler.h"
#include "platform/data/EnumNames.h"
#include "widgets/Widgets.h"

namespace zephrun {

// ui.pages lists the pages in the order of these calls, which is also their order on the canvas.
Object& MapScene::addPage(PAGE page) const {
    Object& object = box(pages, std::string(enumName(page)));
    object.setActive(false);
    ui.pages.emplace_back(object);
    return object;
}

void buildMapScene() {
    Object& interface = Object::create("Interface");
    // This is a local value, so a click handler has to capture the objects it refers to and not
    // the scene itself.
    const MapScene scene{.engine = Object::create("Engine").add<GameEngine>(),
                         .ui = interface.add<UIHandler>(),
                         .hud = screenCanvas(interface, "Hud", CanvasOrder::Hud).object(),
                         .pages = screenCanvas(interface, "Pages", CanvasOrder::Pages).object()};
    // Has to come before the builders, which add pages: as the first child it lies behind them.
    scene.ui.blackOutBg = dimmer(scene.pages).object();
    scene.ui.blackOutBg->setActive(false);

    buildWorld(scene);
    buildMainScreen(scene);
    buildAttack(scene);
    buildTutorial(scene);
    buildScreens(scene);
}

}  // namespace zephrun

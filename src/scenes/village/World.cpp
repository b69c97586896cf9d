/*
 * Sets up the parts of the village that don't depend on a level: camera with weather, grid, birds,
 * wreckage, island, effects, clouds and edit bar. buildWorld creates them in turn and gives the
 * engine its references to the island renderer, the two effects, the cloud animator and the edit
 * menu.
 */
#include "core/engine/GameEngine.h"
#include "platform/draw/Camera.h"
#include "platform/draw/SpriteRenderer.h"
#include "platform/motion/Animator.h"
#include "scenes/map/MapScene.h"
#include "scenes/village/VillageScene.h"
#include "scenes/village/WorldParticles.h"
#include "village/camera/CameraController.h"
#include "village/editing/EditMenuHandler.h"
#include "village/grid/DustMarks.h"
#include "village/grid/Grid.h"
#include "widgets/Widgets.h"

namespace zephrun {

namespace {

/// The middle of every island.
constexpr Vec2 IslandCenter{0, 36.45f};
constexpr int BackgroundOrder = -20, DustOrder = 1;

void buildCamera() {
    Object& object = Object::create("Camera");
    object.setPosition(IslandCenter);
    // Starts at the second of the zoom bounds.
    object.add<Camera>().orthographicSize = CameraController::ZoomBounds[1];
    // The weather is attached to the camera's object and so goes where the camera goes.
    buildWeather(object.add<CameraController>());
}

void buildGrid() {
    Object& object = Object::create("Grid");
    auto& dust = object.add<DustMarks>();
    dust.sortingOrder = DustOrder;
    object.add<Grid>().dustMarks = dust;
}

EditMenuHandler& buildEditBar() {
    // Just above the rest of the HUD.
    Object& screen = screenCanvas(Object::create("Editing"), "Edit bar", CanvasOrder::Hud + 1).object();
    auto& menu = box(screen, "Holder").add<EditMenuHandler>();
    menu.startY = -80;
    menu.endY = 76;
    // Starts at startY, below the bottom anchor, while endY lies above it; the menu gets the panel
    // as rect to move it between the two.
    Image& panel = picture(menu.object(), "ui/panel", at(Anchor::Bottom, {0, menu.startY}, {340, 128}));
    panel.blocksPointer = true;
    panel.borderScale = 0.7f;
    menu.rect = panel.object();

    const auto add = [&](const char* name, ButtonColor color, const char* icon, float x, auto press) -> Group& {
        // Holds the menu component itself and a copy of the member pointer, so the button still
        // works after this function has returned.
        const auto click = [&menu, press] { (menu.*press)(); };
        Object& holder = box(panel.object(), "Holder", at({x, 2}, {86, 86}));
        // Sits on a holder around the button, so the button can be treated as a whole. Only the
        // groups of Cancel and Flip are kept by the menu.
        auto& group = holder.add<Group>();
        roundButton(holder, name, color, icon, filling(), click);
        return group;
    };
    menu.cancelImage = add("Cancel", Red, "icon/close", -100, &EditMenuHandler::editCancel);
    menu.flipImage = add("Flip", Blue, "icon/flip", 0, &EditMenuHandler::editFlip);
    add("Confirm", Green, "icon/check", 100, &EditMenuHandler::editConfirm);
    // Hides the whole bar, after all its references have been set.
    menu.object().setActive(false);
    return menu;
}

}  // namespace

void buildWorld(const MapScene& scene) {
    buildCamera();
    buildGrid();
    buildBirds();
    buildWreckage();

    GameEngine& engine = scene.engine;
    // Has no picture yet, only its place in the order: -20 lies beneath the sea's foam at -10, its
    // waves at -5 and the dust at 1.
    engine.mapSpriteRenderer = Object::create("Island").add<SpriteRenderer>();
    engine.mapSpriteRenderer->sortingOrder = BackgroundOrder;
    Object& effects = Object::create("Effects");
    engine.wanishEffect = addParticles(effects, "Vanish", Particles::puff());
    engine.appearEffect = addParticles(effects, "Appear", Particles::twinkles());
    engine.cloudAnimator = buildClouds();
    engine.editMenu = buildEditBar();
    engine.AvailableCellColor = Color::hex(0x3df25a, 0.65f);
    engine.NotAvailableCellColor = Color::hex(0xff2e2e, 0.85f);
}

}  // namespace zephrun

/*
 * Opens and closes the popups that stop the game, running their animations as routines of the
 * calling screen.
 */
#include "core/startup/StopScreen.h"

#include "core/base/Popups.h"
#include "core/util/Util.h"

namespace zephrun::StopScreen {

namespace {

// Takes its references by value, as the routine outlives the call that starts it.
Routine closing(Ref<Object> screen, Ref<Object> childMenu) {
    co_await popOut(childMenu);
    screen->setActive(false);
    Util::Quit();
}

}  // namespace

void show(Component& screen, Object& childMenu) {
    childMenu.setActive(true);
    screen.startRoutine(popInMessage(childMenu));
}

void closeAndQuit(Component& screen, Object& childMenu) {
    screen.startRoutine(closing(screen.object(), childMenu));
}

}  // namespace zephrun::StopScreen

#include "screens/common/Overlay.h"

#include "core/base/Popups.h"
#include "core/mainscreen/UIHandler.h"
#include "platform/ui/Backdrop.h"
#include "screens/effects/ParticleSystemPlayer.h"
#include "screens/rewards/LevelUP.h"

namespace zephrun {

void Overlay::hideOpenPage() {
    UIHandler& ui = UIHandler::Instance();
    ui.HidePage(ui.currentPage);
}

void Overlay::showOverlay(bool shown, Object& panel) const {
    // A reward for signing in can come and go above the level-up popup.
    UIHandler::isUiActive = shown || LevelUP::isActive;
    blackBg->setEnabled(shown);
    panel.setActive(shown);
    confettiParticles->disable();
    if (shown) {
        confettiParticles->playPaticles(true);
    } else {
        shrinkAtOnce(panel);
    }
}

}  // namespace zephrun

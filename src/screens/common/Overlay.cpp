/*
 * Switches a celebration's panel, backdrop and confetti together.
 */
#include "screens/common/Overlay.h"

#include "core/base/Popups.h"
#include "core/mainscreen/UIHandler.h"
#include "platform/ui/Backdrop.h"
#include "screens/effects/ParticleSystemPlayer.h"

namespace zephrun {

void Overlay::showOverlay(bool shown, Object& panel) const {
    if (shown) UIHandler::Instance().hideVillagePages();
    UIHandler::refreshUiActive();
    blackBg->setEnabled(shown);
    panel.setActive(shown);
    // Done on showing as well as hiding, so that confetti left from an earlier showing cannot go
    // on beside the new run.
    confettiParticles->disable();
    if (shown) {
        confettiParticles->playPaticles(true);
    } else {
        shrinkAtOnce(panel);
    }
}

}  // namespace zephrun

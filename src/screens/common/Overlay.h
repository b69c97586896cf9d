#pragma once

#include "core/base/Runtime.h"

namespace zephrun {

class ParticleSystemPlayer;

/// A celebration above the pages, which holds the village still while it shows.
class Overlay {
public:
    Ref<Backdrop> blackBg;
    Ref<ParticleSystemPlayer> confettiParticles;

protected:
    /// Comes before showOverlay, since hiding a page lets the village go on.
    static void hideOpenPage();
    /// Shows or hides the panel with its dimmer and its confetti.
    void showOverlay(bool shown, Object& panel) const;
};

}  // namespace zephrun

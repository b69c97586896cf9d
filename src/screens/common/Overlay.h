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
    /// Shows or hides the panel with its dimmer and its confetti. The overlay's waiting flag is set or cleared first.
    void showOverlay(bool shown, Object& panel) const;
};

}  // namespace zephrun

#pragma once

#include "screens/effects/ParticleSystemPlayer.h"
#include "screens/effects/ShineController.h"

namespace zephrun {

/// Three bursts of confetti with their sound, around the middle of `parent`, which is on a screen canvas.
ParticleSystemPlayer& confetti(Object& parent);
/// A shine over the face of a button; it rests until it is switched on.
ShineController& shine(Object& button, Seconds interval = 2s);

}  // namespace zephrun

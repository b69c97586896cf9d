#pragma once

#include "core/base/Runtime.h"

namespace zephrun {

class BlastEffectHandler;
class waterSplashController;

/// The templates of two of the attack's pools.
BlastEffectHandler& buildBlast(Object& object);
waterSplashController& buildWaterSplash(Object& object);

}  // namespace zephrun

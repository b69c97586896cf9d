#pragma once

#include "core/base/Runtime.h"
#include "core/effects/EffectType.h"

namespace zephrun {

/// One flying coin, star or energy.
class CoinAnimController : public Component {
public:
    Ref<Image> icon;
    /// The counter that this flight ends at.
    Ref<Object> endTransofrm;

    /// Takes the kind's look and starts the flight.
    void setData(float radius, EffectType kind);

private:
    Routine fly(float radius);
    void arrive();

    EffectType effectType = EffectType::TYPE_COIN_MAIN_MENU;
};

}  // namespace zephrun

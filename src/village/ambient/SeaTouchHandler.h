#pragma once

#include "core/base/Runtime.h"

namespace zephrun {

/// On a collider under the whole map: a tap on the water makes a splash.
class SeaTouchHandler : public Component {
public:
    /// The one enabled last.
    static inline Ref<SeaTouchHandler> instance;

protected:
    void onEnable() override { instance = this; }
    void onColliderTapped() override;
};

}  // namespace zephrun

#pragma once

#include "core/base/Runtime.h"

namespace zephrun {

/// A peg of the wheel, which ticks as it passes the pointer.
class ColliderInfo : public Component {
public:
    static constexpr const char* PointerName = "Arrow";

protected:
    void onContactBegin(Collider& other) override;
};

}  // namespace zephrun

#pragma once

#include "core/base/Runtime.h"

namespace zephrun {

/// A short label that pops up and drifts away.
class Floatingtext : public Component {
public:
    /// With the coin icon, and without.
    Ref<Text> picText, normalText;

    /// `isNormal` chooses picText.
    void setData(const std::string& messege, Color color, bool isNormal);
    /// Called by its animation at the end.
    void AnimComplete();
};

}  // namespace zephrun

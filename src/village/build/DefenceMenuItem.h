#pragma once

#include "core/base/Runtime.h"

namespace zephrun {

enum class DEFENCE_TYPE;

/// One kind of defence in the build menu.
class DefenceMenuItem : public Component {
public:
    DEFENCE_TYPE type{};
    Ref<Text> nameText, avalilableText, limitText, buttonText;
    Color availableTextColor, notAvailableTextColor, normalLimitTextColor;
    Ref<Image> buttonbg;

    void setData();
    /// Whether the last refresh found one in stock and room for it under the limit.
    bool CanPlant() const { return canPlant; }

private:
    Routine pulse();

    bool canPlant = false;
};

}  // namespace zephrun

#pragma once

#include "core/base/Runtime.h"

namespace zephrun {

class ShopItemUI;

/// One tab of the shop, whose rows appear one after another.
class ShopEnergiesTabHandler : public Component {
public:
    std::vector<Ref<ShopItemUI>> shopItems;

protected:
    void onEnable() override;
    void onDisable() override;
};

}  // namespace zephrun

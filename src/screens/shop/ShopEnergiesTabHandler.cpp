/*
 * Replays the reveal of its rows whenever the tab is enabled, and hides them when it is disabled.
 */
#include "screens/shop/ShopEnergiesTabHandler.h"

#include "screens/shop/ShopItemUI.h"

namespace zephrun {

void ShopEnergiesTabHandler::onEnable() {
    startRoutine(ShopItemUI::reveal(shopItems));
}

void ShopEnergiesTabHandler::onDisable() {
    hideRows(shopItems);
}

}  // namespace zephrun

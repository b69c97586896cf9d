/*
 * Refreshes a defence's entry in the build menu from its stock and placement counts, and greys the
 * button when none can be placed.
 */
#include "village/build/DefenceMenuItem.h"

#include <fmt/core.h>
#include "core/text/StringConstants.h"
#include "platform/motion/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "village/inventory/DefenceManager.h"

namespace zephrun {

void DefenceMenuItem::setData() {
    const auto [available, placed] = DefenceManager::getDefenceCounts(type);
    const int limit = DefenceManager::getLimit(type);
    // Both stock and room are needed. With 2 in stock and 3 placed of 3 allowed, the stock text
    // keeps its available colour, yet the button is grey.
    canPlant = available > 0 && placed < limit;

    nameText->setText(DefenceManager::getDefenceNameString(type));
    buttonText->setText(StringConstants::Use);
    buttonbg->grey = buttonText->grey = !canPlant;
    limitText->setText(fmt::format("{}/{}", placed, limit));
    limitText->color = placed < limit ? normalLimitTextColor : notAvailableTextColor;
    avalilableText->setText(available > 0 ? fmt::format("{} {}", StringConstants::Avilable, available)
                                          : StringConstants::Not_Available);
    avalilableText->color = available > 0 ? availableTextColor : notAvailableTextColor;
    startRoutine(pulse());
}

// Ends at scale 1, so repeated refreshes leave no lasting growth.
Routine DefenceMenuItem::pulse() {
    co_await scaleTo(object(), 1, 0.3s);
    co_await scaleTo(object(), 1.05f, 0.3s);
    co_await scaleTo(object(), 1, 0.3s);
}

}  // namespace zephrun

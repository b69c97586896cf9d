#pragma once

#include "core/base/Singleton.h"

namespace zephrun {

/// Stops the game while the back end is under maintenance, or for a blocked player.
class BlockedUiHandler : public Singleton<BlockedUiHandler> {
public:
    Ref<Object> childMenu;
    Ref<Text> TitleText, MessegeText, OkText;
    bool isMainianceUI = false;

    void enableBlockui(bool isMaintenance);
    /// The OK button, which ends the game.
    void BuyClicked();
};

}  // namespace zephrun

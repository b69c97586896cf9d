#pragma once

#include "core/base/Singleton.h"

namespace zephrun {

/// The game's uses of the system's dialogs.
class PopupView : public Singleton<PopupView> {
public:
    /// The exit dialog is open.
    static inline bool isPopupOpened = false;

    static void UserNotPresent();
    static void ProfileNotHeld();
    static void OpenAdsNotAailableInfo();
    static void OpenExitDialogue();
    /// Does nothing once the player has chosen to rate.
    static void Rate_Us();
};

}  // namespace zephrun

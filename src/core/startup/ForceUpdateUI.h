#pragma once

#include "core/base/Singleton.h"

namespace zephrun {

/// Stops a game that is older than the back end allows. Both buttons end it.
class ForceUpdateUI : public Singleton<ForceUpdateUI> {
public:
    Ref<Object> childMenu;
    Ref<Text> TitleText, MessegeText, updateText, quitText;
    std::string messege1Color = "red";

    void enableBlockui();
    /// Opens the store page first.
    void BuyClicked();
    void Cancel();
};

}  // namespace zephrun

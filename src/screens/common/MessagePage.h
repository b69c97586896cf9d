#pragma once

#include <functional>
#include "screens/common/PopupPage.h"

namespace zephrun {

/// A page that asks one question and shrinks away with the answer.
class MessagePage : public PopupPage {
public:
    Ref<Object> childMenu;
    Ref<Text> TitleText, MessegeText;

protected:
    /// Shrinks and hides the page, then calls `after`. False when the question has been answered already.
    bool answer(std::function<void()> after = {});
    void onEnable() override;

private:
    Routine shrinkAndHide(std::function<void()> after);

    RoutineHandle opening_;
    bool answered_ = false;
};

}  // namespace zephrun

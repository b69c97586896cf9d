#pragma once

#include "core/base/Runtime.h"
#include "platform/ui/Text.h"

namespace zephrun {

/// The row that ends each list of friends.
class InviteItemUi : public Component {
public:
    Ref<Text> friendNameText, msg, buttonText;

    void setData(const std::string& title, const std::string& message, const std::string& caption) {
        friendNameText->setText(title);
        msg->setText(message);
        buttonText->setText(caption);
    }
};

}  // namespace zephrun

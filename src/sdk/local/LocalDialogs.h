#pragma once

#include "sdk/Dialogs.h"

namespace zephrun::sdk {

/// Dialogs that we draw ourselves.
class LocalDialogs : public Dialogs {
public:
    void show(const std::string& title, const std::string& message, std::vector<Choice> choices) override;
};

}  // namespace zephrun::sdk

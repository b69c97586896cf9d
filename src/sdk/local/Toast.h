#pragma once

#include <string>

namespace zephrun::sdk {

/// Shows a short message at the top of the screen, after those that are waiting. It takes no input.
void showToast(std::string icon, std::string title, std::string text);

}  // namespace zephrun::sdk

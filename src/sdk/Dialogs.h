#pragma once

#include <functional>
#include <string>
#include <vector>

#include "sdk/Service.h"

namespace zephrun::sdk {

/// The system's dialogs, above everything else.
class Dialogs : public Service<Dialogs> {
public:
    struct Choice {
        /// The same in every language.
        std::string name;
        std::string text;
        std::function<void()> chosen;
    };

    /// One or two choices; the back key takes the last.
    virtual void show(const std::string& title, const std::string& message, std::vector<Choice> choices) = 0;
};

}  // namespace zephrun::sdk

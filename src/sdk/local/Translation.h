#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace zephrun::sdk {

/// Gives an English text in the player's language, or unchanged when it knows no such text.
using Translator = std::function<std::string(std::string_view english)>;

/// Until there is one, the sheets speak English.
void setTranslator(Translator translator);
/// The text in the player's language, with the value in the place of its "{}".
std::string translated(std::string_view english, std::string_view value = {});

}  // namespace zephrun::sdk

#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {
class Json;
}

namespace zephrun {

/// The game's texts in every language: a row per key, a column per language.
class LocalizationTable {
public:
    /// The table has no such key, or no text for it in the current language.
    struct MissingText : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    /// Replaces the table with `{"Attack": {"English": "Attack", "Spanish": "Atacar", ...}, ...}`.
    static void read(const platform::Json& table);
    /// Selects a column: "English" (at first), "Spanish", "French", "Germany" or "Bhasha".
    static void setLanguage(std::string_view name);
    static const std::string& language();
    /// The key's text in the current language; throws MissingText when there is none.
    static std::string text(std::string_view key);
    /// Finds a row by its English text instead; a text that the table lacks stays as it is.
    static std::string translate(std::string_view english);
};

}  // namespace zephrun

/*
 * Holds integers and texts in one JSON object in memory, which the getters read and the setters
 * and `remove` change. A change only raises a flag; `save` writes the whole object when the flag
 * is up. `load` names the file, so it comes before any `save` that should write, and it replaces
 * whatever was in memory.
 */
#include "platform/storage/Preferences.h"

#include "platform/data/Files.h"
#include "platform/data/Log.h"
#include "platform/storage/Folders.h"

namespace platform::Preferences {

namespace {

/// Empty until they are loaded; then nothing is saved.
std::string file;
Json values = Json::object();
bool unsaved = false;

void set(std::string_view key, Json value) {
    // Setting an equal value leaves the flag alone and so causes no write.
    if (values[key] == value) return;
    values.set(key, std::move(value));
    unsaved = true;
}

}  // namespace

int getInt(std::string_view key, int fallback) {
    return values[key].isNumber() ? values[key].asInt() : fallback;
}

std::string getString(std::string_view key, std::string_view fallback) {
    return values[key].isString() ? values[key].asString() : std::string(fallback);
}

bool has(std::string_view key) {
    return values.has(key);
}

void setInt(std::string_view key, int value) {
    set(key, value);
}

void setString(std::string_view key, std::string_view value) {
    set(key, value);
}

void remove(std::string_view key) {
    // Asked before the erasure, while the key can still be found; `|=` keeps an earlier change
    // pending.
    unsaved |= has(key);
    values.erase(key);
}

void save() {
    if (!unsaved || file.empty()) return;
    // A failed write leaves the flag up, so the next `save` tries again.
    unsaved = !writeFile(file, values.dump(), FileAccess::OwnerOnly);
    if (unsaved) Log::error("Cannot save {}", file);
}

void load() {
    file = DataFolder::path("preferences.json");
    unsaved = false;
    values = Json::parse(readFile(file).value_or("")).value_or(Json());
    if (values.isObject()) return;
    // Valid JSON that is no object, such as a list, is set aside as well.
    if (fileExists(file)) setFileAside(file);
    values = Json::object();
}

}  // namespace platform::Preferences

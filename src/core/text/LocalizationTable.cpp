/*
 * Looks texts up in one JSON table shared by the whole process, by key in text and by English
 * wording in translate. Both read the currently selected column and return copies, so a change of
 * language affects later lookups only.
 */
#include "core/text/LocalizationTable.h"

#include "platform/data/Json.h"

namespace zephrun {
namespace {

constexpr const char* English = "English";

platform::Json rows;
std::string column = English;

}  // namespace

void LocalizationTable::read(const platform::Json& table) {
    rows = table;
}

void LocalizationTable::setLanguage(std::string_view name) {
    column = name;
}

const std::string& LocalizationTable::language() {
    return column;
}

std::string LocalizationTable::text(std::string_view key) {
    const platform::Json& cell = rows[key][column];
    if (!cell.isString()) throw MissingText("no " + column + " text for the key " + std::string(key));
    return cell.asString();
}

std::string LocalizationTable::translate(std::string_view english) {
    for (const auto& [key, row] : rows.members()) {
        // The first usable row wins; a row that matches but has no text in the current column is
        // passed over and the scan goes on.
        if (row[English].asString() == english && row[column].isString()) return row[column].asString();
    }
    return std::string(english);
}

}  // namespace zephrun

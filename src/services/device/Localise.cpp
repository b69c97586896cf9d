/*
 * Loads the table of texts and switches the game's texts to the column of the profile's language.
 */
#include "services/device/Localise.h"

#include "core/base/Debug.h"
#include "core/records/PlayerProfile.h"
#include "core/text/LocalizationTable.h"
#include "core/text/StringConstants.h"
#include "platform/storage/Folders.h"
#include "services/device/LanguageSelected.h"

namespace zephrun {

namespace {

/// The table's column for each language.
constexpr const char* Columns[] = {"English", "Spanish", "French", "Germany", "Bhasha"};

}  // namespace

void Localise::CustomAwake() {
    LocalizationTable::setLanguage(Columns[0]);
    LocalizationTable::read(Resources::json("Localization"));
    selectLanguage();
}

void Localise::selectLanguage() {
    const auto column = static_cast<size_t>(PlayerProfile::getInstace().LanguageSelected());
    // NONE is -1, which as size_t becomes a huge number and fails the test, so the column in force
    // stays: English after start-up. The order of Columns must follow LanguageSelected.
    if (column < std::size(Columns)) LocalizationTable::setLanguage(Columns[column]);
    try {
        StringConstants::reloadText();
    } catch (const LocalizationTable::MissingText& error) {
        Debug::Log(error.what());
    }
}

}  // namespace zephrun

#include <gmock/gmock.h>

#include "core/text/LocalizationTable.h"
#include "core/text/StringConstants.h"
#include "platform/data/Files.h"
#include "platform/data/Json.h"

namespace zephrun {
namespace {

using platform::Json;

Json bakedTable() {
    const std::string file = platform::findAssetFolder().value() + "/data/Localization.json";
    return Json::parse(platform::readFile(file).value()).value();
}

TEST(Text, TheTableAndTheCodeHaveTheSameKeys) {
    const Json table = bakedTable();
    std::vector<std::string> inTable;
    std::vector<std::string> inCode;
    for (const auto& row : table.members()) {
        if (!row.key.starts_with("Device_")) inTable.push_back(row.key);
    }
    for (const auto& entry : StringConstants::localisedTexts()) inCode.emplace_back(entry.key);
    EXPECT_THAT(inTable, testing::UnorderedElementsAreArray(inCode));
}

TEST(Text, EachLanguageReplacesTheLocalisedTextsOnly) {
    LocalizationTable::read(bakedTable());
    const std::pair<const char*, const char*> cases[] = {
        {"Spanish", "para"}, {"French", "pour"}, {"Germany", "auf"}, {"Bhasha", "untuk"}, {"English", "for"}};
    for (const auto& [language, word] : cases) {
        LocalizationTable::setLanguage(language);
        StringConstants::reloadText();
        EXPECT_EQ(StringConstants::for_, word);
        EXPECT_EQ(StringConstants::Coins, "Coins");
    }
}

TEST(Text, AReloadStopsAtTheFirstMissingText) {
    Json table = bakedTable();
    table.erase("FLYING_CHOPPER");
    LocalizationTable::read(table);

    LocalizationTable::setLanguage("Latin");
    EXPECT_THROW(StringConstants::reloadText(), LocalizationTable::MissingText);
    EXPECT_EQ(StringConstants::Defence, "Defence");

    LocalizationTable::setLanguage("French");
    EXPECT_THROW(StringConstants::reloadText(), LocalizationTable::MissingText);
    EXPECT_EQ(StringConstants::EMPTY_CHEST, "Coffre vide");
    EXPECT_EQ(StringConstants::FLYING_CHOPPER, "Chopper");
    EXPECT_EQ(StringConstants::in_, "in :");
}

}  // namespace
}  // namespace zephrun

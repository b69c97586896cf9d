/*
 * Holds the baked translation table against the texts in the code, then switches languages and
 * looks at what changes. A switch takes three steps in this order: read a table, set the language,
 * reload the texts. The table, the language and the texts are static, so each test reads its own
 * table first.
 */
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
        // The table's Device_ rows have no counterpart among the localised texts, so they stay out
        // of the comparison.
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
        // Coins is not among the localised texts, so it must read the same in each language.
        EXPECT_EQ(StringConstants::Coins, "Coins");
    }
}

TEST(Text, AKeyThatALanguageLacksFallsBackToEnglishAndTheRestStillChange) {
    Json table = bakedTable();
    Json timerHelp = table["TimerHelp"];
    timerHelp.erase("French");
    table.set("TimerHelp", timerHelp);
    // The renamed row still holds "pour", but its key no longer matches, so the text counts as
    // missing and must become the English "for".
    table.set("for", table["@for"]);
    table.erase("@for");
    // Starting from German makes a fall back to English distinguishable from a text that was
    // merely left as it was.
    LocalizationTable::read(bakedTable());
    LocalizationTable::setLanguage("Germany");
    StringConstants::reloadText();

    LocalizationTable::read(table);
    LocalizationTable::setLanguage("French");
    // The exception must come after the whole pass: the texts checked below are French although
    // two others were missing.
    EXPECT_THROW(StringConstants::reloadText(), LocalizationTable::MissingText);
    EXPECT_EQ(StringConstants::TimerHelp, "Watch the clock! Complete your objective before the time runs out.");
    EXPECT_EQ(StringConstants::for_, "for");
    EXPECT_EQ(StringConstants::Defence, table["Defence"]["French"].asString());
    EXPECT_EQ(StringConstants::Next_Opponent, table["Next_Opponent"]["French"].asString());

    // A language that the table lacks altogether changes nothing.
    LocalizationTable::setLanguage("Latin");
    EXPECT_THROW(StringConstants::reloadText(), LocalizationTable::MissingText);
    EXPECT_EQ(StringConstants::Next_Opponent, table["Next_Opponent"]["French"].asString());
}

}  // namespace
}  // namespace zephrun

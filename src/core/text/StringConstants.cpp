#include "core/text/StringConstants.h"

#include <vector>

#include "core/text/LocalizationTable.h"

namespace zephrun {
namespace {

constexpr std::string_view policyPath = "/KelpoPrivacy/privacy_policy.html";

/// A text's key is its field's name, but for the one name that the language reserves.
constexpr std::string_view keyOf(std::string_view field) {
    return field == "for_" ? "@for" : field;
}

#define ZEPHRUN_TEXT_ENTRY(field, english) {keyOf(#field), &StringConstants::field, english},
constexpr StringConstants::Entry entries[] = {ZEPHRUN_LOCALISED_TEXTS(ZEPHRUN_TEXT_ENTRY)};

}  // namespace

#define ZEPHRUN_DEFINE_TEXT(field, english) std::string StringConstants::field = english;
ZEPHRUN_LOCALISED_TEXTS(ZEPHRUN_DEFINE_TEXT)

std::string StringConstants::policyUrl{policyPath};

void StringConstants::reloadText() {
    std::vector<std::string> texts;
    std::vector<std::string_view> missing;
    for (const Entry& entry : entries) {
        try {
            texts.push_back(LocalizationTable::text(entry.key));
        } catch (const LocalizationTable::MissingText&) {
            // One text that the language lacks must not hold the texts after it in the language before.
            texts.emplace_back(entry.english);
            missing.push_back(entry.key);
        }
    }
    // A language that the table lacks altogether leaves every text as it was.
    if (missing.size() < texts.size()) {
        for (size_t i = 0; i < texts.size(); ++i) *entries[i].text = std::move(texts[i]);
    }
    if (missing.empty()) return;
    std::string failure = "no " + LocalizationTable::language() + " text for";
    for (const std::string_view key : missing) failure.append(" ").append(key);
    throw LocalizationTable::MissingText(failure);
}

std::span<const StringConstants::Entry> StringConstants::localisedTexts() {
    return entries;
}

void StringConstants::setPolicyHost(std::string_view host) {
    if (host.ends_with('/')) host.remove_suffix(1);
    policyUrl = std::string(host).append(policyPath);
}

std::string StringConstants::getVillageString(int levelId) {
    return "Village_" + std::to_string(levelId);
}

}  // namespace zephrun

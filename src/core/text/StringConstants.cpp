#include "core/text/StringConstants.h"

#include "core/text/LocalizationTable.h"

namespace zephrun {
namespace {

constexpr std::string_view policyPath = "/KelpoPrivacy/privacy_policy.html";

/// A text's key is its field's name, but for the one name that the language reserves.
constexpr std::string_view keyOf(std::string_view field) {
    return field == "for_" ? "@for" : field;
}

#define ZEPHRUN_TEXT_ENTRY(field, english) {keyOf(#field), &StringConstants::field},
constexpr StringConstants::Entry entries[] = {ZEPHRUN_LOCALISED_TEXTS(ZEPHRUN_TEXT_ENTRY)};

}  // namespace

#define ZEPHRUN_DEFINE_TEXT(field, english) std::string StringConstants::field = english;
ZEPHRUN_LOCALISED_TEXTS(ZEPHRUN_DEFINE_TEXT)

std::string StringConstants::policyUrl{policyPath};

void StringConstants::reloadText() {
    for (const Entry& entry : entries) *entry.text = LocalizationTable::text(entry.key);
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

// Checks the localisation table and writes it out for the game: bake-texts TABLE OUTPUT

#include <algorithm>
#include <array>
#include <regex>

#include "common/Source.h"

namespace {

using bake::Source;

const std::initializer_list<std::string_view> languages = {"English", "Spanish", "French", "Germany", "Bhasha"};
constexpr std::array<std::string_view, 3> knownTags = {"color", "size", "a"};

/// Only line breaks and the printable characters of Latin-1 are sure to be in the font.
void checkCharacters(const Source& cell) {
    const std::string text = cell.text();
    for (size_t at = 0; at < text.size(); ++at) {
        const auto byte = static_cast<unsigned char>(text[at]);
        if (byte == '\n' || (byte >= ' ' && byte <= '~')) continue;
        // U+00A0 to U+00FF, which UTF-8 writes as C2 A0 to C3 BF.
        const auto next = static_cast<unsigned char>(text[++at]);
        if (byte == 0xC3 || (byte == 0xC2 && next >= 0xA0)) continue;
        cell.fail("has a character that the font lacks, after \"" + text.substr(0, at - 1) + "\"");
    }
}

/// The names of the tags that the text opens, in order. Fails unless each is known and closed.
std::vector<std::string> balancedTags(const Source& cell) {
    static const std::regex tag("<(/?)([a-z]+)[^<>]*>|[<>]");
    const std::string text = cell.text();
    std::vector<std::string> all;
    std::vector<std::string> open;
    for (std::sregex_iterator match(text.begin(), text.end(), tag), end; match != end; ++match) {
        const std::string name = match->str(2);
        if (std::ranges::find(knownTags, name) == knownTags.end()) cell.fail("has the unknown tag " + match->str());
        if (match->length(1) == 0) {
            all.push_back(name);
            open.push_back(name);
        } else {
            if (open.empty() || open.back() != name) cell.fail("has a stray " + match->str());
            open.pop_back();
        }
    }
    if (!open.empty()) cell.fail("never closes <" + open.back() + ">");
    return all;
}

void checkRow(const Source& row) {
    row.allow(languages);
    const auto englishTags = balancedTags(row["English"]);
    for (const std::string_view language : languages) {
        const Source cell = row[language];
        if (cell.text().empty()) cell.fail("is empty");
        checkCharacters(cell);
        if (balancedTags(cell) != englishTags) cell.fail("has other tags than the English text");
    }
}

}  // namespace

int main(int argc, char** argv) {
    return bake::runBaker(argc, argv, [](const std::vector<std::string>& arguments) {
        if (arguments.size() != 2) throw std::runtime_error("usage: bake-texts TABLE OUTPUT");
        const Source table = Source::load(arguments[0]);
        for (const std::string& key : table.keys()) checkRow(table[key]);
        bake::writeOutput(arguments[1], table.json().dump());
    });
}

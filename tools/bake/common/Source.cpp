/*
 * Reads JSON content strictly and reports a mistake by its place. Each step into a member or a
 * list item extends the path that the value carries, so a wrong type deep inside is reported with
 * the file, then for instance buildings[2], then the problem. Checks on a value end in fail, and
 * runBaker at the top turns the exception into a message and an exit status.
 */
#include "common/Source.h"

#include <fmt/core.h>

#include <algorithm>

#include "platform/data/Files.h"

namespace bake {

using platform::Json;

ContentError::ContentError(const std::string& file, const std::string& field, const std::string& problem)
    : std::runtime_error(field.empty() ? file + ": " + problem : file + ": " + field + ": " + problem) {}

Source::Source(Json json, std::string file, std::string field)
    : json_(std::move(json)), file_(std::move(file)), field_(std::move(field)) {}

Source Source::load(const std::string& file) {
    const auto text = platform::readFile(file);
    if (!text) throw ContentError(file, "", "cannot be read");
    const auto json = Json::parse(*text);
    if (!json) throw ContentError(file, "", "is no valid JSON");
    return {*json, file, ""};
}

Source Source::operator[](std::string_view key) const {
    // Built before the check, so that the error names the missing key: health inside B1 is
    // reported as B1.health.
    Source member(json_[key], file_, field_ + (field_.empty() ? "" : ".") + std::string(key));
    if (!has(key)) member.fail("is missing");
    return member;
}

std::vector<Source> Source::items() const {
    if (!json_.isArray()) fail("must be a list");
    std::vector<Source> items;
    // The size before the push is the item's index, counted from 0.
    for (const Json& item : json_.items()) items.push_back({item, file_, fmt::format("{}[{}]", field_, items.size())});
    return items;
}

std::vector<std::string> Source::keys() const {
    if (!json_.isObject()) fail("must be an object");
    std::vector<std::string> keys;
    for (const auto& member : json_.members()) keys.push_back(member.key);
    return keys;
}

const Source& Source::allow(std::initializer_list<std::string_view> allowed) const {
    for (const std::string& key : keys()) {
        // Stepping into the member puts the unknown key itself into the error's path.
        if (std::ranges::find(allowed, key) == allowed.end()) (*this)[key].fail("is an unknown key");
    }
    return *this;
}

double Source::number() const {
    if (!json_.isNumber()) fail("must be a number");
    return json_.asDouble();
}

int Source::integer() const {
    // number() refuses other types first; a value such as 2.5 then differs from any int and fails.
    if (number() != json_.asInt()) fail("must be a whole number");
    return json_.asInt();
}

bool Source::boolean() const {
    if (!json_.isBool()) fail("must be true or false");
    return json_.asBool();
}

std::string Source::text() const {
    if (!json_.isString()) fail("must be a text");
    return json_.asString();
}

std::string Source::text(std::string_view key, const std::string& fallback) const {
    // The fallback stands in only for an absent member; a present one of another type still fails.
    return has(key) ? (*this)[key].text() : fallback;
}

void Source::fail(const std::string& problem) const {
    throw ContentError(file_, field_, problem);
}

void writeOutput(const std::string& path, std::string_view bytes) {
    if (!platform::writeFile(path, bytes)) throw std::runtime_error("cannot write " + path);
}

int runBaker(int argc, char** argv, const std::function<void(const std::vector<std::string>&)>& baker) {
    try {
        // Skips argv[0], the program's name.
        baker({argv + 1, argv + argc});
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}

}  // namespace bake

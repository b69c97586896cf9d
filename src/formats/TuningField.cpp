/*
 * Walks a Json value while recording the path to it. Each member or item gets a longer path, and a
 * failed check throws that path with the problem, as in "/steps/3/look must be a text". The
 * readers check the kind because Json converts between kinds by itself.
 */
#include "formats/TuningField.h"

#include <fmt/core.h>
#include <cmath>
#include <stdexcept>

namespace zephrun {

TuningField TuningField::operator[](std::string_view key) const {
    const TuningField member(json_[key], fmt::format("{}/{}", path_, key));
    // The member is built first, from the null that Json gives for an unknown key, so that the
    // error carries the missing key's path.
    if (!has(key)) member.fail("is missing");
    return member;
}

std::vector<TuningField> TuningField::items() const {
    if (!json_.isArray()) fail("must be a list");
    std::vector<TuningField> fields;
    for (const auto& item : json_.items()) fields.emplace_back(item, fmt::format("{}/{}", path_, fields.size()));
    return fields;
}

double TuningField::number(double least, double most) const {
    const double value = json_.asDouble();
    if (!json_.isNumber() || value < least || value > most) {
        fail(fmt::format("must be a number from {} to {}", least, most));
    }
    return value;
}

int TuningField::integer(int least, int most) const {
    const double value = number(least, most);
    // The range check has already run, so 2.5 within 1 to 4 fails here and not there.
    if (value != std::floor(value)) fail("must be a whole number");
    return json_.asInt();
}

bool TuningField::boolean() const {
    if (!json_.isBool()) fail("must be true or false");
    return json_.asBool();
}

std::string TuningField::text() const {
    if (!json_.isString()) fail("must be a text");
    return json_.asString();
}

void TuningField::fail(const std::string& problem) const {
    throw std::runtime_error(fmt::format("{} {}", path_, problem));
}

}  // namespace zephrun

/*
 * Checks request values one at a time. Navigation hands out new Fields that keep a name for error
 * messages, and the readers test a value before they return it in a plain type. A failed test ends
 * in refuse, which joins the name and the problem into a BadRequest error. The readers build on
 * each other: id falls back on whole, and whole on number.
 */
#include "server/api/Field.h"

#include <fmt/format.h>

#include <cmath>

#include "platform/data/Numbers.h"
#include "server/api/ApiError.h"

namespace zephrun::server {

Field Field::operator[](std::string_view key) const {
    if (!value_.isObject()) refuse("must be an object");
    // An absent key is not refused yet: the result is a null Field, which operator bool reports as
    // false and the readers refuse by name.
    return Field(value_[key], std::string(key));
}

Field Field::only(std::initializer_list<const char*> keys) const {
    Json part = Json::object();
    for (const char* key : keys) part.set(key, (*this)[key].json());
    return Field(part, name_);
}

std::vector<Field> Field::items(size_t maxCount) const {
    if (!value_.isArray() || value_.size() > maxCount) refuse(fmt::format("must be a list of at most {}", maxCount));
    std::vector<Field> fields;
    // Elements take the list's name, so an error about one of them names the list and not the
    // position.
    for (const Json& item : value_.items()) fields.emplace_back(item, name_);
    return fields;
}

double Field::number(double min, double max) const {
    const double value = value_.asDouble();
    if (!value_.isNumber() || value < min || value > max) refuse(fmt::format("must be a number, {} to {}", min, max));
    return value;
}

int64_t Field::whole(int64_t min, int64_t max) const {
    // The default bounds, 0 and 2^53, convert to double without rounding, so the comparison is
    // exact at both ends.
    const double value = number(static_cast<double>(min), static_cast<double>(max));
    if (value != std::trunc(value)) refuse("must be a whole number");
    return platform::saturate(value);
}

int64_t Field::id() const {
    // Passing -MaxWhole replaces the default minimum of 0, so negative ids get through as numbers.
    if (!value_.isString()) return whole(-MaxWhole);
    const auto parsed = platform::parseNumber(value_.asString());
    if (!parsed) refuse("must be an id");
    return *parsed;
}

bool Field::flag() const {
    if (!value_.isBool()) refuse("must be true or false");
    return value_.asBool();
}

std::string Field::text(size_t maxBytes) const {
    std::string value = value_.asString();
    if (!value_.isString() || value.size() > maxBytes)
        refuse(fmt::format("must be a text of at most {} bytes", maxBytes));
    return value;
}

void Field::refuse(std::string_view problem) const {
    throw ApiError(Status::BadRequest, fmt::format("\"{}\" {}", name_, problem));
}

}  // namespace zephrun::server

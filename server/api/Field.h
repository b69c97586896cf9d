#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "server/Vocabulary.h"

namespace zephrun::server {

/// A value from outside. Unlike Json it forgives nothing: a wrong type or size throws an ApiError naming the field.
class Field {
public:
    /// The largest whole number that JSON carries exactly.
    static constexpr int64_t MaxWhole = int64_t{1} << 53;
    static constexpr size_t ShortText = 256;

    explicit Field(Json value, std::string name = "body") : value_(std::move(value)), name_(std::move(name)) {}

    /// False for a member that is absent or null.
    explicit operator bool() const { return !value_.isNull(); }
    Field operator[](std::string_view key) const;
    /// This object with those members alone.
    Field only(std::initializer_list<const char*> keys) const;
    std::vector<Field> items(size_t maxCount) const;

    double number(double min, double max) const;
    /// Coins or energies.
    double amount() const { return number(0, MaxWhole); }
    int64_t whole(int64_t min = 0, int64_t max = MaxWhole) const;
    int integer(int min, int max) const { return static_cast<int>(whole(min, max)); }
    /// An id, as a number or as decimal text.
    int64_t id() const;
    bool flag() const;
    std::string text(size_t maxBytes = ShortText) const;
    /// The empty text when absent.
    std::string optionalText() const { return *this ? text() : ""; }

    const Json& json() const { return value_; }
    [[noreturn]] void refuse(std::string_view problem) const;

private:
    Json value_;
    std::string name_;
};

}  // namespace zephrun::server

#pragma once

#include <string>
#include <vector>

#include "platform/data/Json.h"

namespace zephrun {

/// A value of a tuning file. Unlike Json it forgives nothing: a missing or unsound value throws an error that names it.
class TuningField {
public:
    explicit TuningField(platform::Json json, std::string path = {}) : json_(std::move(json)), path_(std::move(path)) {}

    bool has(std::string_view key) const { return json_.has(key); }
    /// A member that must exist.
    TuningField operator[](std::string_view key) const;
    std::vector<TuningField> items() const;

    double number(double least, double most) const;
    int integer(int least, int most) const;
    bool boolean() const;
    std::string text() const;

    [[noreturn]] void fail(const std::string& problem) const;

private:
    platform::Json json_;
    std::string path_;
};

}  // namespace zephrun

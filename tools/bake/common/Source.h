#pragma once

#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/data/Json.h"

namespace bake {

/// A mistake in content/, named by file and field.
struct ContentError : std::runtime_error {
    ContentError(const std::string& file, const std::string& field, const std::string& problem);
};

/// A value of a JSON file under content/. Unlike Json it forgives nothing, and knows where it stands.
class Source {
public:
    static Source load(const std::string& file);

    bool has(std::string_view key) const { return json_.has(key); }
    /// A member that must exist.
    Source operator[](std::string_view key) const;
    std::vector<Source> items() const;
    std::vector<std::string> keys() const;
    /// Fails on any member that is not listed.
    const Source& allow(std::initializer_list<std::string_view> keys) const;

    double number() const;
    int integer() const;
    bool boolean() const;
    std::string text() const;
    /// Optional members.
    double number(std::string_view key, double fallback) const { return has(key) ? (*this)[key].number() : fallback; }
    int integer(std::string_view key, int fallback) const { return has(key) ? (*this)[key].integer() : fallback; }
    bool flag(std::string_view key) const { return has(key) && (*this)[key].boolean(); }
    std::string text(std::string_view key, const std::string& fallback) const;

    const platform::Json& json() const { return json_; }
    [[noreturn]] void fail(const std::string& problem) const;

private:
    Source(platform::Json json, std::string file, std::string field);

    platform::Json json_;
    std::string file_;
    std::string field_;
};

/// Writes a baked file, or throws.
void writeOutput(const std::string& path, std::string_view bytes);

/// A baker's main: runs it on the arguments, and turns an exception into one line and exit status 1.
int runBaker(int argc, char** argv, const std::function<void(const std::vector<std::string>&)>& baker);

}  // namespace bake

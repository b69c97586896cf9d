#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "modelling/Chance.h"
#include "modelling/Material.h"

namespace bake::levels {

/// A mistake inside a statement, which the statement reports with its file and line.
struct Mistake : std::runtime_error {
    using runtime_error::runtime_error;
};

/// The names that a statement sees, and what its arguments mean with them.
class Scope {
public:
    using Value = std::variant<float, Material>;

    Scope(const Scope* outer, Chance& chance) : outer_(outer), chance_(chance) {}

    void set(const std::string& name, const Value& value) { values_.insert_or_assign(name, value); }
    /// A sum or a material, whichever the text is.
    Value value(const std::string& text) const;
    /// A sum such as "w/2+?*3".
    float number(std::string_view text) const;
    /// Sums between commas.
    std::vector<float> numbers(const std::string& text) const;
    /// "colour:pattern:second", or several between bars, of which the copies of a repeat take one each.
    Material material(const std::string& text) const;

private:
    const Value* find(std::string_view name) const;
    Material named(std::string text) const;
    float sum(std::string_view& text) const;
    float product(std::string_view& text) const;
    float factor(std::string_view& text) const;

    const Scope* outer_;
    Chance& chance_;
    std::map<std::string, Value, std::less<>> values_;
};

}  // namespace bake::levels

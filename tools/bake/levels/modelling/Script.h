#pragma once

#include <string>
#include <vector>

namespace bake::levels {

/// One statement of a model file; content/levels/README.md describes the language.
struct Statement {
    [[noreturn]] void fail(const std::string& problem) const;

    /// Empty for a bare block.
    std::string word;
    std::vector<std::string> arguments;
    /// What moves and repeats it, in the order written.
    std::vector<std::string> modifiers;
    std::vector<Statement> block;
    std::string file;
    int line = 0;
};

/// The statements of a file, or throws.
std::vector<Statement> readScript(const std::string& file);

std::vector<std::string> split(const std::string& text, char separator);

}  // namespace bake::levels

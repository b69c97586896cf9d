/*
 * Turns the text of a model file into a tree of statements. The parser cuts each line into words
 * that remember their line number, then block and statement call each other to follow the nesting,
 * moving one shared position through the list. Problems are thrown with the file, and those inside
 * the text with their line too.
 */
#include "modelling/Script.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <sstream>

#include "common/Source.h"
#include "platform/data/Files.h"

namespace bake::levels {
namespace {

constexpr std::array<std::string_view, 4> BareModifiers{"R", "LR", "mx", "my"};

// The shape of a word alone tells modifiers from arguments, so the two may be mixed in a
// statement. Words come from a stream and are not empty, so the first character exists.
bool isModifier(const std::string& token) {
    return token[0] == '@' || token.find('=') != std::string::npos || std::ranges::count(BareModifiers, token);
}

class Parser {
public:
    Parser(std::string file, const std::string& text) : file_(std::move(file)) {
        int number = 0;
        // Without a comment, find gives npos and substr takes the whole line. The added semicolon
        // lets the line's end close a statement.
        for (const std::string& line : split(text, '\n')) addTokens(line.substr(0, line.find("//")) + ";", ++number);
    }

    /// Reads up to the brace that closes `opener`, or without one to the end.
    std::vector<Statement> block(const Statement* opener) {
        std::vector<Statement> statements;
        while (next_ < tokens_.size() && tokens_[next_].text != "}") {
            if (tokens_[next_].text == ";")
                ++next_;
            else
                statements.push_back(statement());
        }
        const bool closed = next_ < tokens_.size();
        if (opener && !closed) opener->fail("the block is never closed");
        if (!opener && closed) Statement{.file = file_, .line = tokens_[next_].line}.fail("a brace too many");
        // Steps over the closing brace, which statement() leaves for its block.
        ++next_;
        return statements;
    }

private:
    struct Token {
        std::string text;
        int line;
    };

    // Spaces around the marks make "a{b}" four words: a, {, b and }.
    void addTokens(const std::string& line, int number) {
        std::string spaced;
        for (const char c : line)
            spaced += c == '{' || c == '}' || c == ';' ? fmt::format(" {} ", c) : std::string(1, c);
        std::istringstream words(spaced);
        for (std::string word; words >> word;) tokens_.push_back({word, number});
    }

    // Words after a nested block still belong to the statement, so "a { b } @1" gives the modifier
    // to a.
    Statement statement() {
        Statement read{.file = file_, .line = tokens_[next_].line};
        // Every line ends in a semicolon, so this stops before the tokens do.
        while (tokens_[next_].text != ";" && tokens_[next_].text != "}") {
            const std::string& token = tokens_[next_++].text;
            if (token == "{")
                read.block = block(&read);
            else if (isModifier(token))
                read.modifiers.push_back(token);
            else if (read.word.empty() && read.block.empty())
                read.word = token;
            else
                read.arguments.push_back(token);
        }
        return read;
    }

    std::string file_;
    std::vector<Token> tokens_;
    size_t next_ = 0;
};

}  // namespace

void Statement::fail(const std::string& problem) const {
    throw ContentError(file, fmt::format("line {}", line), problem);
}

std::vector<Statement> readScript(const std::string& file) {
    const auto text = platform::readFile(file);
    if (!text) throw ContentError(file, "", "cannot be read");
    return Parser(file, *text).block(nullptr);
}

// Keeps empty pieces: "a,,b" gives three, and an empty text gives one.
std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> pieces(1);
    for (const char c : text) {
        if (c == separator)
            pieces.emplace_back();
        else
            pieces.back() += c;
    }
    return pieces;
}

}  // namespace bake::levels

#pragma once

#include <cstdint>
#include <string>

namespace SQLite {
class Statement;
}

namespace zephrun::server {

/// The result of a query, read row by row and within a row from left to right.
class Rows {
public:
    explicit Rows(SQLite::Statement& statement) : statement_(statement) {}
    ~Rows();
    Rows(const Rows&) = delete;
    Rows& operator=(const Rows&) = delete;

    /// Moves to the next row; false when there is none.
    bool next();
    int64_t whole();
    int integer() { return static_cast<int>(whole()); }
    bool flag() { return whole() != 0; }
    double number();
    std::string text();

private:
    SQLite::Statement& statement_;
    int column_ = 0;
};

}  // namespace zephrun::server

#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "server/storage/Rows.h"

namespace zephrun::server {

/// The server's SQLite file. Use it only within a Transaction, which also keeps other threads out.
class Database {
public:
    /// SQL is always a literal: no value can find its way into it, and its address names its prepared statement.
    struct Sql {
        consteval Sql(const char* text) : text(text) {}
        const char* text;
    };

    /// Undone unless committed.
    class Transaction {
    public:
        explicit Transaction(Database& database);
        ~Transaction();
        /// Lets other threads in, and returns once all that this one wrote or read is on disk.
        void commit();

    private:
        Database& database_;
        std::unique_lock<std::mutex> turn_;
    };

    explicit Database(const std::string& path);
    ~Database();

    template <class... Values>
    Rows query(Sql sql, const Values&... values) {
        return Rows(prepare(sql, {Value(values)...}));
    }
    template <class... Values>
    void run(Sql sql, const Values&... values) {
        query(sql, values...).next();
    }
    /// Runs an INSERT and gives the new row's id.
    template <class... Values>
    int64_t insert(Sql sql, const Values&... values) {
        run(sql, values...);
        return lastInsertedId();
    }
    /// The first value of the first row.
    template <class... Values>
    std::optional<int64_t> find(Sql sql, const Values&... values) {
        Rows rows = query(sql, values...);
        return rows.next() ? std::optional(rows.whole()) : std::nullopt;
    }
    /// The first value of every row.
    template <class... Values>
    std::vector<int64_t> findAll(Sql sql, const Values&... values) {
        std::vector<int64_t> found;
        for (Rows rows = query(sql, values...); rows.next();) found.push_back(rows.whole());
        return found;
    }

private:
    using Value = std::variant<int64_t, double, std::string>;
    struct Connection;

    SQLite::Statement& prepare(Sql sql, std::initializer_list<Value> values);
    int64_t lastInsertedId() const;

    std::unique_ptr<Connection> connection_;
    std::mutex mutex_;
};

}  // namespace zephrun::server

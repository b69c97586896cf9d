#include "server/storage/Database.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

#include <unordered_map>

#include "platform/data/Files.h"
#include "server/storage/Schema.h"

namespace zephrun::server {

struct Database::Connection {
    explicit Connection(const std::string& path) : file(path, SQLite::OPEN_READWRITE | SQLite::OPEN_NOMUTEX) {}

    SQLite::Database file;
    std::unordered_map<const char*, SQLite::Statement> statements;
};

Database::Database(const std::string& path) try {
    // SQLite gives its side files the access rights of this one.
    if (!platform::fileExists(path)) platform::writeFile(path, "", platform::FileAccess::OwnerOnly);
    connection_ = std::make_unique<Connection>(path);
    SQLite::Database& file = connection_->file;
    file.exec("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; PRAGMA foreign_keys = ON");
    const int version = file.execAndGet("PRAGMA user_version").getInt();
    if (version > SchemaVersion) throw std::runtime_error("it was written by a newer server");
    if (version == SchemaVersion) return;
    SQLite::Transaction creation(file);
    file.exec(Schema);
    file.exec("PRAGMA user_version = " + std::to_string(SchemaVersion));
    creation.commit();
} catch (const std::runtime_error& error) {
    throw std::runtime_error("cannot open the database " + path + ": " + error.what());
}

Database::~Database() = default;

SQLite::Statement& Database::prepare(Sql sql, std::initializer_list<Value> values) {
    SQLite::Statement& statement = connection_->statements.try_emplace(sql.text, connection_->file, sql.text).first->second;
    int index = 0;
    for (const Value& value : values) std::visit([&](const auto& held) { statement.bind(++index, held); }, value);
    return statement;
}

int64_t Database::lastInsertedId() const {
    return connection_->file.getLastInsertRowid();
}

Database::Transaction::Transaction(Database& database) : database_(database), turn_(database.mutex_) {
    database_.run("BEGIN");
}

Database::Transaction::~Transaction() {
    sqlite3* handle = database_.connection_->file.getHandle();
    if (!sqlite3_get_autocommit(handle)) sqlite3_exec(handle, "ROLLBACK", nullptr, nullptr, nullptr);
}

}  // namespace zephrun::server

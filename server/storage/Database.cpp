/*
 * Opens the SQLite file, keeps its prepared statements, and runs transactions one at a time. A
 * Transaction holds the mutex from before BEGIN until its COMMIT has been made, then lets the next
 * one in and waits for the log to reach the disk. The connection and its statements are shared by
 * all transactions, so they rely on that turn.
 */
#include "server/storage/Database.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

#include <unordered_map>

#include "platform/data/Files.h"
#include "server/storage/LogFlusher.h"
#include "server/storage/Schema.h"

namespace zephrun::server {

namespace {

SQLite::Database openWithTables(const std::string& path) {
    // SQLite gives its side files the access rights of this one.
    if (!platform::fileExists(path)) platform::writeFile(path, "", platform::FileAccess::OwnerOnly);
    // Without OPEN_CREATE the file must exist, which the line above sees to; SQLite takes an empty
    // file as a new database. NOMUTEX leaves out SQLite's own locking, so threads must take turns.
    SQLite::Database file(path, SQLite::OPEN_READWRITE | SQLite::OPEN_NOMUTEX);
    // NORMAL keeps the file sound, and the LogFlusher makes each commit durable.
    file.exec("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA foreign_keys = ON");
    const int version = file.execAndGet("PRAGMA user_version").getInt();
    if (version > SchemaVersion) throw std::runtime_error("it was written by a newer server");
    // A new file has version 0. Tables and version are written in one transaction, so an
    // interrupted creation leaves the old version and is repeated at the next start.
    if (version < SchemaVersion) {
        SQLite::Transaction creation(file);
        file.exec(Schema);
        file.exec("PRAGMA user_version = " + std::to_string(SchemaVersion));
        creation.commit();
    }
    return file;
}

}  // namespace

// The order of members counts: the file opens before the flusher gets the path of its log, and the
// statements are destroyed before the file they belong to.
struct Database::Connection {
    explicit Connection(const std::string& path) : file(openWithTables(path)), flusher(path + "-wal") {}

    SQLite::Database file;
    LogFlusher flusher;
    std::unordered_map<const char*, SQLite::Statement> statements;
};

Database::Database(const std::string& path) try : connection_(std::make_unique<Connection>(path)) {
} catch (const std::runtime_error& error) {
    throw std::runtime_error("cannot open the database " + path + ": " + error.what());
}

Database::~Database() = default;

// Statements are found by the address of their text, not its content, so a text must outlive the
// connection, as literals do. A later call with the same text rebinds the same statement.
SQLite::Statement& Database::prepare(Sql sql, std::initializer_list<Value> values) {
    SQLite::Statement& statement =
        connection_->statements.try_emplace(sql.text, connection_->file, sql.text).first->second;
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

void Database::Transaction::commit() {
    Connection& connection = *database_.connection_;
    database_.run("COMMIT");
    // The count is read while the turn is still held, so no other transaction can have added to
    // it. Flushing comes after the unlock, and others can work during the wait for the disk.
    const int64_t changes = sqlite3_total_changes64(connection.file.getHandle());
    connection.flusher.noteCommit(changes);
    turn_.unlock();
    connection.flusher.flushUpTo(changes);
}

Database::Transaction::~Transaction() {
    if (!turn_.owns_lock()) return;
    sqlite3* handle = database_.connection_->file.getHandle();
    // A failed COMMIT also ends up here, since the turn is then still held. SQLite may have rolled
    // back by itself, hence the test. sqlite3_exec reports errors by its result and cannot throw
    // from the destructor, and the mutex is released after this body.
    if (!sqlite3_get_autocommit(handle)) sqlite3_exec(handle, "ROLLBACK", nullptr, nullptr, nullptr);
}

}  // namespace zephrun::server

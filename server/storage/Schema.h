/*
 * Lays out the server's tables around profiles, which devices, sessions and accounts point to or
 * are pointed to from. Deleting a profile takes along its holdings, offers, attack log, watchers,
 * gifts and scores, while devices and sessions stay with an empty player. Columns without
 * REFERENCES, such as opponent, attacker or sender, may go on naming a profile that is gone.
 * SQLite carries out these deletions only on a connection with foreign keys switched on. A
 * profile's account may be NULL, and since UNIQUE treats NULLs as different, many profiles can
 * lack an account but no two share one.
 */
#pragma once

namespace zephrun::server {

// Stands for the layout below. Its statements have no IF NOT EXISTS, so they suit an empty file
// only: a second run fails at the first table, and editing the text changes no database that
// already exists. SQLite uses the partial index `targets` only for queries whose own conditions
// imply do_not_attack = 0 AND standing > 0. The index `ranking` gives one board and filter with
// the most stars first, and equal stars by player id.
inline constexpr int SchemaVersion = 1;

/// Tokens are stored as hashes, times in milliseconds. AUTOINCREMENT marks ids that must never be used again.
inline constexpr const char* Schema = R"sql(
CREATE TABLE accounts (
    id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT NOT NULL UNIQUE COLLATE NOCASE, passphrase TEXT NOT NULL);
CREATE TABLE access_tokens (
    hash TEXT PRIMARY KEY, account INTEGER NOT NULL REFERENCES accounts, expires INTEGER NOT NULL) WITHOUT ROWID;
CREATE INDEX access_tokens_by_expiry ON access_tokens (expires);

CREATE TABLE profiles (
    id INTEGER PRIMARY KEY AUTOINCREMENT, account INTEGER UNIQUE REFERENCES accounts, name TEXT, avatar INTEGER,
    level INTEGER, coins REAL, energies REAL, do_not_attack INTEGER, shielded_until INTEGER, standing INTEGER,
    kept TEXT, positions TEXT, defences TEXT);
CREATE INDEX targets ON profiles (level, id) WHERE do_not_attack = 0 AND standing > 0;

-- `player` is the profile that the device opened last; `holdings` lists all that it may open.
CREATE TABLE devices (
    id INTEGER PRIMARY KEY, token TEXT NOT NULL UNIQUE, player INTEGER REFERENCES profiles ON DELETE SET NULL);
CREATE INDEX devices_by_player ON devices (player);
CREATE TABLE holdings (
    player INTEGER REFERENCES profiles ON DELETE CASCADE, device INTEGER REFERENCES devices,
    PRIMARY KEY (player, device)) WITHOUT ROWID;
CREATE TABLE messages (id INTEGER PRIMARY KEY AUTOINCREMENT, device INTEGER REFERENCES devices, data TEXT);
CREATE INDEX messages_by_device ON messages (device);

CREATE TABLE sessions (
    id INTEGER PRIMARY KEY, cookie TEXT NOT NULL UNIQUE, device INTEGER NOT NULL REFERENCES devices,
    player INTEGER REFERENCES profiles ON DELETE SET NULL);
CREATE INDEX sessions_by_device ON sessions (device);
CREATE INDEX sessions_by_player ON sessions (player);
CREATE TABLE receipts (
    session INTEGER REFERENCES sessions ON DELETE CASCADE, kind INTEGER, request TEXT, reply TEXT,
    PRIMARY KEY (session, kind));
CREATE TABLE open_attacks (
    session INTEGER PRIMARY KEY REFERENCES sessions ON DELETE CASCADE, opponent INTEGER, is_raid INTEGER);

CREATE TABLE offers (
    id INTEGER PRIMARY KEY, player INTEGER REFERENCES profiles ON DELETE CASCADE, opponent INTEGER, level INTEGER,
    coins REAL, attacked INTEGER, raided INTEGER, standing INTEGER, positions TEXT, defences TEXT,
    UNIQUE (player, opponent));
CREATE TABLE attack_log (
    id INTEGER PRIMARY KEY, victim INTEGER REFERENCES profiles ON DELETE CASCADE, attacker INTEGER, account INTEGER,
    name TEXT, avatar INTEGER, is_raid INTEGER, coins INTEGER, time INTEGER, UNIQUE (victim, attacker));
CREATE TABLE watchers (
    watcher INTEGER REFERENCES profiles ON DELETE CASCADE, watched INTEGER, expires INTEGER,
    PRIMARY KEY (watcher, watched)) WITHOUT ROWID;
CREATE INDEX watchers_by_watched ON watchers (watched);

CREATE TABLE gifts (
    id INTEGER PRIMARY KEY AUTOINCREMENT, receiver INTEGER REFERENCES profiles ON DELETE CASCADE, kind INTEGER,
    announced INTEGER, sender INTEGER, account INTEGER, name TEXT, avatar INTEGER);
CREATE INDEX gifts_by_receiver ON gifts (receiver);
CREATE TABLE gifts_sent (
    sender INTEGER REFERENCES profiles ON DELETE CASCADE, kind INTEGER, receiver INTEGER, time INTEGER,
    PRIMARY KEY (sender, kind, receiver)) WITHOUT ROWID;

CREATE TABLE scores (
    player INTEGER REFERENCES profiles ON DELETE CASCADE, board INTEGER, filter TEXT, stars INTEGER,
    PRIMARY KEY (player, board)) WITHOUT ROWID;
CREATE INDEX ranking ON scores (board, filter, stars DESC, player);

CREATE TABLE analytics (id INTEGER PRIMARY KEY, profile INTEGER, kind TEXT, time INTEGER, body TEXT);
CREATE INDEX analytics_by_profile ON analytics (profile);
)sql";

}  // namespace zephrun::server

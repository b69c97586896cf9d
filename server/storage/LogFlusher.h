#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>

#include "server/storage/Descriptor.h"

namespace zephrun::server {

/// Puts SQLite's write-ahead log on disk, as "synchronous = FULL" would at each commit, but outside the database's
/// lock: the next request works meanwhile, and one flush serves every commit made before it began.
class LogFlusher {
public:
    explicit LogFlusher(const std::string& logPath);

    /// After each commit, still within the lock, with the connection's count of changes.
    void noteCommit(int64_t changes) { committed_ = changes; }
    /// Returns once that many changes are on disk, or throws.
    void flushUpTo(int64_t changes);

private:
    Descriptor log_;
    std::atomic<int64_t> committed_ = 0;
    std::atomic<int64_t> flushed_ = 0;
    std::mutex flushing_;
    bool failed_ = false;
};

}  // namespace zephrun::server

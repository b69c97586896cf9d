#include "server/storage/LogFlusher.h"

#include <fcntl.h>

#include <stdexcept>

namespace zephrun::server {

LogFlusher::LogFlusher(const std::string& logPath) : log_(open(logPath.c_str(), O_RDWR | O_CLOEXEC)) {
    // A killed server may have left commits that it never flushed.
    if (log_.get() < 0 || fdatasync(log_.get()) != 0) throw std::runtime_error("cannot flush " + logPath);
}

void LogFlusher::flushUpTo(int64_t changes) {
    if (flushed_ >= changes) return;
    const std::lock_guard lock(flushing_);
    if (flushed_ >= changes) return;
    const int64_t covered = committed_;
    // The system reports a lost write only once, so no later flush can be believed.
    failed_ = failed_ || fdatasync(log_.get()) != 0;
    if (failed_) throw std::runtime_error("the disk refused the database's log");
    flushed_ = covered;
}

}  // namespace zephrun::server

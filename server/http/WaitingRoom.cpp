/*
 * Holds suspended connections by device until mail, a deadline or closing resumes them. One mutex
 * guards the list, and a thread of its own watches the deadlines.
 */
#include "server/http/WaitingRoom.h"

#include <microhttpd.h>

namespace zephrun::server {

WaitingRoom::WaitingRoom() : timekeeper_([this] { keepTime(); }) {}

bool WaitingRoom::admit(MHD_Connection* connection, int64_t device, Clock::time_point deadline) {
    const std::lock_guard lock(mutex_);
    if (closed_) return false;
    // Suspended and listed under one lock, so that no wake can fall between the two.
    MHD_suspend_connection(connection);
    waiters_.emplace(device, Waiter{connection, deadline});
    // The timekeeper sleeps until the earliest deadline it knows, so only an earlier one must
    // rouse it.
    if (deadline < nextDeadline_) changed_.notify_one();
    return true;
}

void WaitingRoom::wake(int64_t device) {
    const std::lock_guard lock(mutex_);
    while (auto entry = waiters_.extract(device)) MHD_resume_connection(entry.mapped().connection);
}

void WaitingRoom::close() {
    {
        const std::lock_guard lock(mutex_);
        // Set under the lock, or the timekeeper could miss it between its check and its sleep.
        closed_ = true;
    }
    changed_.notify_one();
    if (timekeeper_.joinable()) timekeeper_.join();
}

void WaitingRoom::keepTime() {
    std::unique_lock lock(mutex_);
    while (true) {
        const auto now = Clock::now();
        nextDeadline_ = Clock::time_point::max();
        std::erase_if(waiters_, [&](const auto& entry) {
            const auto& [connection, deadline] = entry.second;
            const bool leaves = closed_ || deadline <= now;
            if (leaves) {
                MHD_resume_connection(connection);
            } else {
                nextDeadline_ = std::min(nextDeadline_, deadline);
            }
            return leaves;
        });
        if (closed_) return;
        // Gives up the lock while asleep. Waking early does no harm, as the loop works out the
        // deadlines anew.
        changed_.wait_until(lock, nextDeadline_);
    }
}

}  // namespace zephrun::server

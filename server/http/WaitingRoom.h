#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <thread>

struct MHD_Connection;

namespace zephrun::server {

/// Holds the polls that found nothing, at no cost in threads, until their device has mail or their time is up.
class WaitingRoom {
public:
    /// Real time, even while the game's clock is simulated.
    using Clock = std::chrono::steady_clock;

    WaitingRoom();
    ~WaitingRoom() { close(); }

    /// Suspends the connection, from within its handler. False once the room is closed.
    bool admit(MHD_Connection* connection, int64_t device, Clock::time_point deadline);
    void wake(int64_t device);
    /// Lets everybody go; a daemon cannot stop while it has suspended connections.
    void close();

private:
    struct Waiter {
        MHD_Connection* connection;
        Clock::time_point deadline;
    };

    void keepTime();

    std::mutex mutex_;
    std::condition_variable changed_;
    std::multimap<int64_t, Waiter> waiters_;
    Clock::time_point nextDeadline_ = Clock::time_point::max();
    bool closed_ = false;
    std::thread timekeeper_;
};

}  // namespace zephrun::server

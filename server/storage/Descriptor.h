/*
 * Closes a file or socket once, however often it changes hands: a move takes the number and leaves
 * -1, which the destructor skips.
 */
#pragma once

#include <unistd.h>

#include <utility>

namespace zephrun::server {

/// Owns an open file or socket.
class Descriptor {
public:
    explicit Descriptor(int number) : number_(number) {}
    Descriptor(Descriptor&& other) noexcept : number_(other.release()) {}
    ~Descriptor() {
        if (number_ >= 0) close(number_);
    }

    int get() const { return number_; }
    int release() { return std::exchange(number_, -1); }

private:
    int number_;
};

}  // namespace zephrun::server

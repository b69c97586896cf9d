#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace support {

/// One of our programs, beside the running one, with pipes to its input and output. It is killed with its holder.
class Process {
public:
    Process(const std::string& program, const std::vector<std::string>& arguments);
    ~Process();
    Process(const Process&) = delete;

    void writeLine(const std::string& line);
    /// None once its output has ended.
    std::optional<std::string> readLine();
    /// Closes its input and waits; gives the exit status, or -1 after a signal.
    int finish();
    /// Asks it to stop, as the system does at shutdown, with its input still open; gives the exit status.
    int terminate();
    void kill();
    /// Sends it a signal, such as SIGSTOP, without waiting for it.
    void signal(int number);

private:
    int wait();

    int pid_ = 0;
    int status_ = -1;
    int input_ = -1;
    FILE* output_ = nullptr;
};

}  // namespace support

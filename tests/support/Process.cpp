/*
 * Starts a child program with fork and exec, and talks to it in lines over two pipes. The
 * constructor keeps the parent's ends of both. finish(), terminate() and kill() go through wait(),
 * which reaps the child once and keeps its exit status for later calls.
 */
#include "support/Process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>
#include <utility>

#include "platform/data/Files.h"

namespace support {

Process::Process(const std::string& program, const std::vector<std::string>& arguments) {
    std::signal(SIGPIPE, SIG_IGN);
    std::string path = platform::programFolder() + "/" + program;
    std::vector<char*> argv{path.data()};
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    int in[2], out[2];
    // Close-on-exec keeps these descriptors out of programs started later; a stray copy of the
    // write end would keep the child's input from ending. dup2 clears the flag on the two copies
    // that the child needs.
    if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0 || (pid_ = fork()) < 0) {
        throw std::runtime_error("cannot start " + program);
    }
    if (pid_ == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(in[0], STDIN_FILENO);
        dup2(out[1], STDOUT_FILENO);
        execv(argv[0], argv.data());
        _exit(127);
    }
    close(in[0]);
    close(out[1]);
    input_ = in[1];
    output_ = fdopen(out[0], "r");
}

Process::~Process() {
    kill();
    fclose(output_);
}

void Process::writeLine(const std::string& line) {
    dprintf(input_, "%s\n", line.c_str());
}

std::optional<std::string> Process::readLine() {
    std::string line;
    for (int c = fgetc(output_); c != '\n'; c = fgetc(output_)) {
        if (c == EOF) return std::nullopt;
        line += static_cast<char>(c);
    }
    return line;
}

int Process::finish() {
    if (input_ >= 0) close(std::exchange(input_, -1));
    return wait();
}

int Process::terminate() {
    if (pid_ > 0) ::kill(pid_, SIGTERM);
    // Waits before finish() closes the input, so the signal alone asks the child to end.
    wait();
    return finish();
}

int Process::wait() {
    if (int status = 0; pid_ > 0 && waitpid(std::exchange(pid_, 0), &status, 0) > 0 && WIFEXITED(status)) {
        status_ = WEXITSTATUS(status);
    }
    return status_;
}

void Process::signal(int number) {
    if (pid_ > 0) ::kill(pid_, number);
}

void Process::kill() {
    if (pid_ > 0) ::kill(pid_, SIGKILL);
    finish();
}

}  // namespace support

// The main of every test program. The game keeps its class-wide values in plain statics, so a test that ran after
// another in the same process would start from what that one left behind. Each test therefore starts from a fresh
// process image: run whole, or with a filter that picks several tests, the program runs itself once for each test, as
// ctest does, and shows the output of those that fail.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

/// Set in the environment of a program that runs one test for its parent.
constexpr const char* ChildMarker = "ZEPHRUN_ONE_TEST";

struct Outcome {
    bool passed = false;
    std::string output;
};

/// Runs this program with the arguments and gathers what it writes to either stream.
Outcome runSelf(const std::vector<std::string>& arguments) {
    std::vector<char*> argv{const_cast<char*>("/proc/self/exe")};
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    int out[2];
    if (pipe2(out, O_CLOEXEC) != 0) return {false, "cannot make a pipe\n"};
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid < 0) return {false, "cannot start a test\n"};
    if (pid == 0) {
        dup2(out[1], STDOUT_FILENO);
        dup2(out[1], STDERR_FILENO);
        setenv(ChildMarker, "1", 1);
        execv(argv[0], argv.data());
        _exit(127);
    }
    close(out[1]);
    Outcome outcome;
    char buffer[4096];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) != 0;) {
        if (n > 0)
            outcome.output.append(buffer, static_cast<size_t>(n));
        else if (errno != EINTR)
            break;
    }
    close(out[0]);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    outcome.passed = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (WIFSIGNALED(status)) outcome.output += "ended by signal " + std::to_string(WTERMSIG(status)) + "\n";
    return outcome;
}

bool isDisabled(const std::string& name) {
    return name.starts_with("DISABLED_") || name.find(".DISABLED_") != std::string::npos ||
           name.find("/DISABLED_") != std::string::npos;
}

/// The full names of the tests that the arguments select, in the order in which they would run.
std::vector<std::string> selectedTests(std::vector<std::string> arguments) {
    arguments.push_back("--gtest_list_tests");
    const Outcome listing = runSelf(arguments);
    std::vector<std::string> names;
    std::string suite;
    size_t start = 0;
    for (size_t end; (end = listing.output.find('\n', start)) != std::string::npos; start = end + 1) {
        std::string line = listing.output.substr(start, end - start);
        if (const size_t comment = line.find("  #"); comment != std::string::npos) line.erase(comment);
        if (line.empty()) continue;
        if (line[0] != ' ') {
            suite = line;
            continue;
        }
        const std::string name = suite + line.substr(line.find_first_not_of(' '));
        // The listing includes disabled tests, which run only when asked for.
        if (GTEST_FLAG_GET(also_run_disabled_tests) || !isDisabled(name)) names.push_back(name);
    }
    return names;
}

bool isFilter(const std::string& argument) {
    return argument.starts_with("--gtest_filter=") || argument.starts_with("--gtest_output=");
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> given(argv + 1, argv + argc);
    testing::InitGoogleTest(&argc, argv);
    if (std::getenv(ChildMarker) || GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();

    const std::vector<std::string> names = selectedTests(given);
    if (names.size() <= 1) return RUN_ALL_TESTS();

    std::vector<std::string> shared;
    for (const std::string& argument : given) {
        if (!isFilter(argument)) shared.push_back(argument);
    }
    std::vector<std::string> failed;
    const auto began = std::chrono::steady_clock::now();
    for (const std::string& name : names) {
        std::printf("[ RUN      ] %s\n", name.c_str());
        std::fflush(stdout);
        const auto start = std::chrono::steady_clock::now();
        std::vector<std::string> arguments = shared;
        arguments.push_back("--gtest_filter=" + name);
        const Outcome outcome = runSelf(arguments);
        const auto millis =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
        if (!outcome.passed) {
            std::fwrite(outcome.output.data(), 1, outcome.output.size(), stdout);
            failed.push_back(name);
        }
        std::printf("[ %s ] %s (%lld ms)\n", outcome.passed ? "      OK" : " FAILED ", name.c_str(),
                    static_cast<long long>(millis));
    }
    const auto total =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - began).count();
    std::printf("[==========] %zu tests ran, each in a process of its own. (%lld ms total)\n", names.size(),
                static_cast<long long>(total));
    std::printf("[  PASSED  ] %zu tests.\n", names.size() - failed.size());
    if (!failed.empty()) {
        std::printf("[  FAILED  ] %zu tests, listed below:\n", failed.size());
        for (const std::string& name : failed) std::printf("[  FAILED  ] %s\n", name.c_str());
    }
    return failed.empty() ? 0 : 1;
}

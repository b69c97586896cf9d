// Runs each chosen benchmark in a process of its own, because the game's class-wide values last for a whole run.

#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <iostream>
#include <sstream>

namespace {

/// The names that the command line's filter lets through, one a line.
std::stringstream chosenNames() {
    // The library keeps a pointer to the program's name.
    static char program[] = "zephrun-bench";
    char on[] = "--benchmark_list_tests=true", off[] = "--benchmark_list_tests=false";
    const auto setFlag = [](char* flag) {
        int count = 2;
        char* arguments[] = {program, flag};
        benchmark::Initialize(&count, arguments);
    };
    std::stringstream names;
    benchmark::ConsoleReporter reporter;
    reporter.SetOutputStream(&names);
    setFlag(on);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    setFlag(off);
    return names;
}

bool runAlone(const std::string& name) {
    std::cout.flush();
    const pid_t child = fork();
    if (child == 0) std::exit(benchmark::RunSpecifiedBenchmarks("^" + name + "$") == 1 ? 0 : 1);
    int status = 0;
    return child > 0 && waitpid(child, &status, 0) == child && status == 0;
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    std::stringstream names = chosenNames();
    bool allRan = true;
    for (std::string name; std::getline(names, name);) allRan &= runAlone(name);
    return allRan ? 0 : 1;
}

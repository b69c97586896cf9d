#include "common/Source.h"
#include "server/content/Tuning.h"

/// Copies the server's tuning, once the server's own reader has accepted it.
int main(int argc, char** argv) {
    return bake::runBaker(argc, argv, [](const std::vector<std::string>& arguments) {
        zephrun::server::Tuning::load(arguments.at(0), {});
        bake::writeOutput(arguments.at(1), bake::Source::load(arguments.at(0)).json().dump());
    });
}

/*
 * Runs the game server from the command line. It parses the options, raises the limit on open
 * files, builds the server and writes its client settings to client.json in the data folder; the
 * main thread then sleeps until SIGINT or SIGTERM. A standard exception on this path is logged and
 * becomes exit code 1.
 */
#include <sys/resource.h>

#include <CLI/CLI.hpp>
#include <csignal>

#include "platform/data/Files.h"
#include "platform/data/Log.h"
#include "server/Server.h"

namespace {

using zephrun::server::Server;

/// Every player keeps two or three connections open.
void allowManyConnections() {
    // A process may raise its soft limit up to the hard one without privileges. Failure is
    // ignored, and the server then runs with the limit it was given.
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return;
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
}

void serveUntilStopped(const Server::Options& options) {
    // Blocked before the server's threads start, so that they inherit the mask.
    sigset_t stops;
    sigemptyset(&stops);
    sigaddset(&stops, SIGINT);
    sigaddset(&stops, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stops, nullptr);

    const Server server(options);
    const std::string path = options.dataFolder + "/client.json";
    if (!platform::writeFile(path, server.clientSettings().dump() + "\n", platform::FileAccess::OwnerOnly)) {
        throw std::runtime_error("cannot write " + path);
    }
    platform::Log::info("Serving at {}; hand {} to each player.", server.clientSettings()["analyticsUrl"].asString(),
                        path);
    int received = 0;
    // A signal that came during the start is still pending here, so it is not lost. Returning ends
    // the scope of the server, whose destructor then runs on this thread.
    sigwait(&stops, &received);
}

}  // namespace

int main(int argc, char** argv) try {
    Server::Options options{.assetFolder = platform::findAssetFolder().value_or("")};
    CLI::App app("The Zephrun server");
    app.set_version_flag("--version", ZEPHRUN_VERSION);
    app.add_option("--data-dir", options.dataFolder, "The folder for the database and the keys")->required();
    app.add_option("--port", options.port, "The port; by default that of the last run, or any");
    app.add_option("--host", options.host, "The name or address that players reach")->capture_default_str();
    auto* certificate = app.add_option("--cert", options.certificate, "A PEM certificate, needed beyond loopback");
    // Each of the two needs the other, so giving one alone is a parse error.
    certificate->needs(app.add_option("--key", options.key, "Its private key")->needs(certificate));
    app.add_option("--assets", options.assetFolder, "The baked assets; by default those beside the program");
    app.failure_message(
        [](const CLI::App*, const CLI::Error& error) { return std::string(error.what()) + " (see --help)\n"; });
    // The macro returns from main by itself on a parse error, --help or --version, so these do not
    // reach the catch block.
    CLI11_PARSE(app, argc, argv);
    if (options.assetFolder.empty())
        throw std::runtime_error("the baked assets are missing; build the target 'assets'");

    allowManyConnections();
    serveUntilStopped(options);
    return 0;
} catch (const std::exception& error) {
    platform::Log::error("{}", error.what());
    return 1;
}

/*
 * Assembles a running server from its options and works out the settings that a game needs to
 * reach it. Construction goes from the folder's lock to the certificate, the socket, the service
 * and at last the listener, because each step needs something from those before it. A step that
 * fails throws, and what was already built is released. The chosen port is remembered in the data
 * folder for the next run.
 */
#include "server/Server.h"

#include <fcntl.h>
#include <sys/file.h>

#include <filesystem>

#include "platform/data/Files.h"
#include "platform/data/Numbers.h"
#include "server/api/Service.h"
#include "server/http/HttpListener.h"

namespace zephrun::server {

namespace {

Descriptor lockFolder(const std::string& folder) {
    std::error_code ignored;
    // The error can be ignored, because a folder that couldn't be made lets the open below fail,
    // and that is reported.
    std::filesystem::create_directories(folder, ignored);
    Descriptor lock(open((folder + "/server.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR));
    if (lock.get() < 0) throw std::runtime_error("cannot write in the data folder " + folder);
    // Doesn't wait for the lock. It lasts as long as the descriptor stays open, so the system
    // frees it even after a crash, and a leftover file does no harm.
    if (flock(lock.get(), LOCK_EX | LOCK_NB) != 0) throw std::runtime_error("another server is using " + folder);
    return lock;
}

std::optional<HttpListener::Tls> readTls(const Server::Options& options) {
    // Plain HTTP needs both paths to be empty; naming just one still leads to reading both files.
    if (options.certificate.empty() && options.key.empty()) return std::nullopt;
    const auto certificate = platform::readFile(options.certificate);
    const auto key = platform::readFile(options.key);
    if (!certificate) throw std::runtime_error("cannot read the certificate " + options.certificate);
    if (!key) throw std::runtime_error("cannot read the key " + options.key);
    return HttpListener::Tls{*certificate, *key};
}

/// A PEM file may hold the private key too, which must not reach the players.
std::string certificatesIn(const std::string& pem) {
    constexpr std::string_view Begin = "-----BEGIN CERTIFICATE-----";
    constexpr std::string_view End = "-----END CERTIFICATE-----";
    std::string found;
    // Copies from each begin mark through the next end mark, so a file with a certificate, a key
    // and another certificate yields the two certificates. Once no begin mark is left, `start` is
    // npos, and the search for an end mark fails too.
    for (size_t start = pem.find(Begin), end = 0; (end = pem.find(End, start)) != std::string::npos;
         start = pem.find(Begin, end)) {
        found += pem.substr(start, end + End.size() - start) + "\n";
    }
    return found;
}

// Games store bundle and picture addresses, so the port should stay the same from run to run.
Socket openSocket(const Server::Options& options, bool encrypted) {
    const auto listenOn = [&](uint16_t port) { return Socket::listenOn(options.host, port, encrypted); };
    // A port that was asked for is neither replaced when taken nor remembered.
    if (options.port != 0) return listenOn(options.port);
    const std::string portFile = options.dataFolder + "/port";
    if (const auto last = platform::parseNumber<uint16_t>(platform::readFile(portFile).value_or(""))) {
        try {
            return listenOn(*last);
        } catch (const std::runtime_error&) {
            // Somebody else has it now.
        }
    }
    // Port 0 lets the system choose, so the number to store is the socket's own.
    Socket socket = listenOn(0);
    platform::writeFile(portFile, std::to_string(socket.port));
    return socket;
}

Json settingsFor(const Site& site, const std::string& authority) {
    const std::string& base = site.baseUrl;
    return Json::object({
        {"environment", "PRODUCTION"},
        {"baseUrls", Json::array({base, base})},
        {"secretKeys", Json::array({site.keys.backEnd[0], site.keys.backEnd[1]})},
        {"analyticsUrl", base},
        {"analyticsSecretKey", site.keys.analytics},
        {"analyticsSdkKey", site.keys.analyticsSdk},
        {"bundleUrl", base + Site::BundleFolder},
        {"bundleFallbackUrl", base + Site::BundleFallbackFolder},
        {"privacyUrl", base + Site::PrivacyPage},
        {"storeUrl", base + Site::StorePage},
        {"makerUrl", base + Site::MakerPage},
        {"linkHost", authority},
        {"graphUrl", base + Site::AccountsFolder},
        {"pushUrl", base + Site::PushFolder},
    });
}

}  // namespace

// The order of the members matters: they are destroyed from the last to the first, so the listener
// goes before the service it calls, and the folder stays locked until both are gone.
struct Server::Parts {
    explicit Parts(const Options& options) : lock(lockFolder(options.dataFolder)) {
        const auto tls = readTls(options);
        // Opened before the service, whose base address contains the port.
        Socket socket = openSocket(options, tls.has_value());
        service.emplace(options.dataFolder, options.assetFolder,
                        (tls ? "https://" : "http://") + socket.authority + "/", options.seed);
        settings = settingsFor(service->site(), socket.authority);
        if (tls) settings.set("certificate", certificatesIn(tls->certificate));
        // Comes last, as moving the socket away ends the use of its `authority` above.
        listener.emplace(std::move(socket), *service, tls);
    }

    Descriptor lock;
    Json settings;
    std::optional<Service> service;
    std::optional<HttpListener> listener;
};

Server::Server(const Options& options) : parts_(std::make_unique<Parts>(options)) {}

// Defined here because the unique_ptr can only destroy `Parts` where the type is complete.
Server::~Server() = default;

const Json& Server::clientSettings() const {
    return parts_->settings;
}

}  // namespace zephrun::server

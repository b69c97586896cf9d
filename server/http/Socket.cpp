/*
 * Opens the listening socket: resolves the host, insists on encryption beyond loopback, binds, and
 * reads back the port and the name that players use to connect.
 */
#include "server/http/Socket.h"

#include <fmt/format.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include <array>
#include <cstring>
#include <memory>
#include <stdexcept>

#include "platform/data/Numbers.h"

namespace zephrun::server {

namespace {

using Addresses = std::unique_ptr<addrinfo, decltype(&freeaddrinfo)>;

// The result is a list that the returned pointer frees as a whole; listenOn uses its first
// address.
Addresses resolve(const std::string& host, uint16_t port) {
    const addrinfo hints{.ai_flags = AI_NUMERICSERV, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (const int error = getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found)) {
        throw std::runtime_error(fmt::format("cannot find the host {}: {}", host, gai_strerror(error)));
    }
    return {found, freeaddrinfo};
}

/// The address and the port, in digits.
std::pair<std::string, uint16_t> spell(const sockaddr* address, socklen_t size) {
    std::array<char, NI_MAXHOST> host{};
    std::array<char, NI_MAXSERV> port{};
    getnameinfo(address, size, host.data(), host.size(), port.data(), port.size(), NI_NUMERICHOST | NI_NUMERICSERV);
    return {host.data(), platform::parseNumber<uint16_t>(port.data()).value_or(0)};
}

// The storage has room for any address family, so this serves IPv4 and IPv6 alike.
uint16_t boundPort(int socket) {
    sockaddr_storage storage{};
    auto* address = reinterpret_cast<sockaddr*>(&storage);
    socklen_t size = sizeof storage;
    getsockname(socket, address, &size);
    return spell(address, size).second;
}

/// Nobody can connect to "all addresses", so that goes by the machine's name.
std::string nameForPlayers(const std::string& host) {
    if (host != "0.0.0.0" && host != "::") return host.find(':') == std::string::npos ? host : "[" + host + "]";
    std::array<char, NI_MAXHOST> name{};
    gethostname(name.data(), name.size() - 1);
    return name.data();
}

}  // namespace

Socket Socket::listenOn(const std::string& host, uint16_t port, bool encrypted) {
    const Addresses address = resolve(host, port);
    const std::string digits = spell(address->ai_addr, address->ai_addrlen).first;
    if (!encrypted && !digits.starts_with("127.") && digits != "::1") {
        throw std::runtime_error(host + " is not loopback, so it needs a certificate and its key");
    }

    // Owned from here on, so the descriptor is closed if a later step throws.
    Descriptor descriptor(socket(address->ai_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    const int socket = descriptor.get();
    const int on = 1;
    // Lets a restarted server bind its port while connections of the last run still linger in
    // TIME_WAIT.
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    // Accepted connections inherit this; without it a small reply waits for the peer's delayed acknowledgement.
    setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    // The second call is skipped if the first fails, so `errno` belongs to the one that failed.
    if (bind(socket, address->ai_addr, address->ai_addrlen) != 0 || listen(socket, SOMAXCONN) != 0) {
        throw std::runtime_error(fmt::format("cannot listen on {} port {}: {}", host, port, std::strerror(errno)));
    }
    // With port 0 the system has chosen one by now, and the caller needs the real number.
    port = boundPort(socket);
    return {std::move(descriptor), port, fmt::format("{}:{}", nameForPlayers(host), port)};
}

}  // namespace zephrun::server

/*
 * Stands between the game and a server on the loopback address, keeps a record of the requests and
 * spoils those that match a rule. One thread accepts connections, and each connection has a thread
 * of its own that reads one request, asks record() for a fault and then forwards, answers or hangs
 * up. A single mutex guards the rules, the requests and the list of open sockets, which lets the
 * destructor wake threads that are blocked in a read. Text holding the server's address must go
 * through reroute() for its traffic to come this way.
 */
#include "support/FaultProxy.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <stdexcept>

#include "platform/data/Numbers.h"

namespace support {

namespace {

constexpr std::string_view EndOfHead = "\r\n\r\n";

sockaddr_in loopback(int port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

int newSocket() {
    return socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
}

// False stands for both an orderly end and an error; callers treat the two alike.
bool receiveMore(int socket, std::string& bytes) {
    char buffer[16384];
    const ssize_t count = recv(socket, buffer, sizeof buffer, 0);
    if (count > 0) bytes.append(buffer, static_cast<size_t>(count));
    return count > 0;
}

void sendAll(int socket, std::string_view bytes) {
    while (!bytes.empty()) {
        // A send may take only part of the bytes, hence the loop. MSG_NOSIGNAL turns a vanished
        // peer into an error return, where SIGPIPE would end the whole process.
        const ssize_t count = send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (count <= 0) return;
        bytes.remove_prefix(static_cast<size_t>(count));
    }
}

// Gives "" when the first mark is missing, but everything up to the end when only the second is.
std::string between(std::string_view text, std::string_view before, std::string_view after) {
    const size_t found = text.find(before);
    if (found == std::string_view::npos) return "";
    text.remove_prefix(found + before.size());
    return std::string(text.substr(0, text.find(after)));
}

/// A whole request as it came, or nothing when the connection ends first.
std::string receiveRequest(int socket) {
    std::string message;
    while (message.find(EndOfHead) == std::string::npos) {
        if (!receiveMore(socket, message)) return "";
    }
    const size_t head = message.find(EndOfHead) + EndOfHead.size();
    const auto length = platform::parseNumber<size_t>(between(message.substr(0, head), "Content-Length: ", "\r\n"));
    // A head of 120 bytes with a Content-Length of 30 is read until 150 bytes are there. Without
    // that header the message ends with its head.
    while (message.size() < head + length.value_or(0)) {
        if (!receiveMore(socket, message)) return "";
    }
    return message;
}

// Expects a complete head. "POST /push/poll HTTP/1.1" gives the method "POST" and the path
// "push/poll", without the leading slash.
FaultProxy::Request parse(const std::string& message) {
    const size_t head = message.find(EndOfHead) + EndOfHead.size();
    return {between(message, "", " "), between(message, " /", " "),
            between(message.substr(0, head), "\r\nCookie: ", "\r\n"), message.substr(head)};
}

// Empty words match every request. The cookie is not searched.
bool mentions(const FaultProxy::Request& request, const std::string& words) {
    return request.path.find(words) != std::string::npos || request.body.find(words) != std::string::npos;
}

}  // namespace

FaultProxy::Fault FaultProxy::Fault::refuse(int code) {
    // The code travels inside the JSON body and is not passed on as the HTTP status.
    return garble(platform::Json::object({{"Result", "Error"}, {"Error", "refused"}, {"Code", code}}).dump());
}

FaultProxy::FaultProxy(const std::string& serverUrl)
    : serverPort_(std::stoi(between(serverUrl, "127.0.0.1:", "/"))), listener_(newSocket()) {
    // Port 0 lets the system choose a free port, which getsockname reads back below.
    sockaddr_in address = loopback(0);
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    if (bind(listener_, generic, size) != 0 || listen(listener_, SOMAXCONN) != 0 ||
        getsockname(listener_, generic, &size) != 0) {
        throw std::runtime_error("the proxy cannot listen");
    }
    port_ = ntohs(address.sin_port);
    // Started last, when the socket listens and the port is known.
    acceptor_ = std::jthread([this] { acceptAll(); });
}

// The order matters. Shutting the listener down makes accept4 fail, and joining the acceptor
// ensures that no connection is added afterwards. Then the open sockets are shut down, so that
// blocked reads return and the connection threads can end.
FaultProxy::~FaultProxy() {
    shutdown(listener_, SHUT_RDWR);
    acceptor_.join();
    ::close(listener_);
    {
        const std::lock_guard lock(mutex_);
        ending_ = true;
        for (const int socket : sockets_) shutdown(socket, SHUT_RDWR);
    }
    // Waits for the connection threads, and must do so without the lock, because they need it to
    // close their sockets.
    connections_.clear();
}

std::string FaultProxy::reroute(std::string text) const {
    const std::string server = fmt::format("127.0.0.1:{}/", serverPort_);
    // The slash at the end of the search text keeps port 80 from matching inside 8080.
    for (size_t at = text.find(server); at != std::string::npos; at = text.find(server, at + 1)) {
        text.replace(at, server.size(), fmt::format("127.0.0.1:{}/", port_));
    }
    return text;
}

void FaultProxy::fail(std::string words, Fault fault, int times, int spared) {
    const std::lock_guard lock(mutex_);
    rules_.push_back({std::move(words), std::move(fault), times, spared});
}

void FaultProxy::clearFaults() {
    const std::lock_guard lock(mutex_);
    rules_.clear();
}

std::vector<FaultProxy::Request> FaultProxy::requests(const std::string& words) const {
    const std::lock_guard lock(mutex_);
    std::vector<Request> found = requests_;
    std::erase_if(found, [&words](const Request& request) { return !mentions(request, words); });
    return found;
}

void FaultProxy::forgetRequests() {
    const std::lock_guard lock(mutex_);
    requests_.clear();
}

void FaultProxy::acceptAll() {
    for (int client; (client = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
        // track() runs on the accepting thread, before the new thread starts, so the destructor
        // finds every accepted client in the list once it has joined the acceptor.
        connections_.emplace_back([this, client = track(client)] {
            serve(client);
            close(client);
        });
    }
}

void FaultProxy::serve(int client) {
    const std::string message = receiveRequest(client);
    if (message.empty()) return;
    const auto fault = record(parse(message));
    if (!fault) return sendAll(client, forward(message));
    // Here the server acts on the request and only its reply is lost. For the other faults the
    // server never hears of it.
    if (fault->kind == Fault::LoseReply) forward(message);
    if (fault->kind != Fault::Answer) return;
    sendAll(client, fmt::format("HTTP/1.1 {} Spoilt\r\nConnection: close\r\nContent-Length: {}\r\n\r\n{}",
                                fault->status, fault->body.size(), fault->body));
}

// Notes the request even when it is about to be spoiled. The first matching rule that has uses
// left decides. With times 2 and spared 1, the first match passes, the next two are spoiled, and
// then the rule is spent.
std::optional<FaultProxy::Fault> FaultProxy::record(const Request& request) {
    const std::lock_guard lock(mutex_);
    requests_.push_back(request);
    for (Rule& rule : rules_) {
        if (rule.times == 0 || !mentions(request, rule.words)) continue;
        if (rule.spared > 0) {
            --rule.spared;
            // A spared request may still fall to a later rule.
            continue;
        }
        if (rule.times != Always) --rule.times;
        return rule.fault;
    }
    return std::nullopt;
}

std::string FaultProxy::forward(const std::string& message) {
    // Both hooks run on the connection's thread without the lock, so several may run at the same
    // time.
    if (onRequest) onRequest(parse(message));
    const int server = newSocket();
    const sockaddr_in address = loopback(serverPort_);
    const bool connected = connect(server, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    track(server);
    std::string reply;
    if (connected) {
        // One request to a connection, on both sides: the HTTP client would quietly repeat one that dies on a reused
        // line.
        sendAll(server, std::string(message).insert(message.find(EndOfHead), "\r\nConnection: close"));
        while (receiveMore(server, reply)) continue;
    }
    close(server);
    if (const size_t head = reply.find(EndOfHead); onReply && head != std::string::npos) {
        // A reply body that is not JSON reaches the hook as a default Json value.
        onReply(parse(message),
                platform::Json::parse(reply.substr(head + EndOfHead.size())).value_or(platform::Json()));
    }
    return reply;
}

int FaultProxy::track(int socket) {
    const std::lock_guard lock(mutex_);
    // A socket that arrives after the destructor has gone through the list would otherwise keep
    // its thread waiting and block the join.
    if (ending_) shutdown(socket, SHUT_RDWR);
    sockets_.push_back(socket);
    return socket;
}

// Removes and closes under one lock. Otherwise the system could give the number to a new socket
// while the list still held it, and the destructor would shut down the wrong one.
void FaultProxy::close(int socket) {
    const std::lock_guard lock(mutex_);
    std::erase(sockets_, socket);
    ::close(socket);
}

}  // namespace support

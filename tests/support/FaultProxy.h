#pragma once

#include <functional>
#include <list>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/data/Json.h"

namespace support {

/// Stands between a game and its server on loopback. It records every request, and spoils the chosen ones.
class FaultProxy {
public:
    struct Fault {
        enum Kind {
            /// The connection ends, and the server hears nothing.
            Drop,
            /// The proxy answers in the server's place.
            Answer,
            /// The server carries the request out, and the connection ends.
            LoseReply
        };

        static Fault drop() { return {Drop}; }
        static Fault loseReply() { return {LoseReply}; }
        /// An error reply with that code.
        static Fault refuse(int code = 500);
        /// Any bytes as the reply's body.
        static Fault garble(std::string body, int status = 200) { return {Answer, std::move(body), status}; }

        Kind kind;
        std::string body{};
        int status = 200;
    };

    struct Request {
        std::string method;
        /// Without the leading "/".
        std::string path;
        std::string cookie;
        std::string body;

        platform::Json json() const { return platform::Json::parse(body).value_or(platform::Json()); }
    };

    static constexpr int Always = -1;

    /// `serverUrl` is any address of the server, such as "http://127.0.0.1:4711/".
    explicit FaultProxy(const std::string& serverUrl);
    ~FaultProxy();

    /// The text, such as an address or a whole settings file, with the proxy in the server's place.
    std::string reroute(std::string text) const;

    /// Spoils `times` requests whose path or body contains the words, after letting `spared` of them pass.
    /// Earlier rules go first.
    void fail(std::string words, Fault fault, int times = 1, int spared = 0);
    void clearFaults();

    /// The requests so far whose path or body contains the words, spoilt or not, oldest first.
    std::vector<Request> requests(const std::string& words = "") const;
    void forgetRequests();

    /// Called on the proxy's threads: before the server hears a request, and before the game hears the reply's body.
    std::function<void(const Request&)> onRequest;
    std::function<void(const Request&, const platform::Json& reply)> onReply;

private:
    struct Rule {
        std::string words;
        Fault fault;
        int times;
        int spared;
    };

    void acceptAll();
    void serve(int client);
    std::optional<Fault> record(const Request& request);
    std::string forward(const std::string& message);
    /// Notes an open socket, so that the destructor can wake whoever waits on it.
    int track(int socket);
    void close(int socket);

    int serverPort_;
    int port_ = 0;
    int listener_;
    mutable std::mutex mutex_;
    bool ending_ = false;
    std::vector<Rule> rules_;
    std::vector<Request> requests_;
    std::vector<int> sockets_;
    std::list<std::jthread> connections_;
    std::jthread acceptor_;
};

}  // namespace support

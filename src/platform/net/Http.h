#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/scene/Routine.h"

namespace platform {

struct TransferState;

struct HttpMessage {
    /// https, or http to this machine; the same holds after a redirect.
    std::string url;
    /// An empty body makes a GET, any other a POST.
    std::string body;
    std::vector<std::pair<std::string, std::string>> headers;
    /// Real time.
    Seconds timeout = 15s;
    /// A longer reply is a network error.
    size_t maxReplyBytes = 4 << 20;
    /// The server holds the request until it has news, so nobody waits for it to settle.
    bool longPoll = false;
};

/// One request under way; dropping it cancels it. In a routine:
///
///     const Transfer transfer(message);
///     co_await transfer;
class Transfer {
public:
    explicit Transfer(HttpMessage message);
    Transfer(Transfer&&) noexcept;
    ~Transfer();

    /// Turns true between frames, whatever the time scale.
    bool done() const;
    Routine finished() const;
    /// No complete reply arrived. A reply with an error status is no network error.
    bool networkError() const { return !error().empty(); }
    const std::string& error() const;
    int status() const;
    const std::string& body() const;
    /// Every reply header of that name, joined by ", ".
    std::string header(std::string_view name) const;
    /// From 0 to 1.
    float progress() const;

private:
    std::unique_ptr<TransferState> state_;
};

namespace Http {

/// Trusts this certificate (PEM text) beside the system's, for a private server.
void trustCertificate(std::string pem);

/// Moves all transfers on without waiting. For the runtime.
void poll();
/// With lockstep, transfers run one after the other and each frame first waits for them (long polls aside), so that
/// a run on a simulated clock repeats exactly.
void setLockstep(bool lockstep);
/// The transfers made from now on report their end so many polls late, as over a slow line.
void setLag(int polls);

}  // namespace Http
}  // namespace platform

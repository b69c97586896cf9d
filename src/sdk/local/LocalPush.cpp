/*
 * Receives push messages by long polling over HTTP. checkDependencies() first fetches a token and
 * keeps it in a file; setHandlers() then starts the loop that delivers the launch link, the token
 * and each new message. handled_ holds the id of the last message delivered, which goes back to
 * the server with the next poll and filters out repeats.
 */
#include "sdk/local/LocalPush.h"

#include "platform/data/Files.h"
#include "platform/data/Log.h"
#include "platform/net/Http.h"
#include "platform/storage/Folders.h"
#include "protocol/KelpoApiConstants.h"
#include "protocol/ReplyKeys.h"
#include "protocol/ServicePaths.h"
#include "sdk/Settings.h"
#include "sdk/local/Background.h"

namespace zephrun::sdk {

using namespace platform;

namespace {

constexpr Seconds Timeout = 5s;
/// How long the server may hold a poll.
constexpr Seconds PollWait = 25s;
/// The pause after a failed poll doubles from the one to the other.
constexpr Seconds ShortestPause = 1s;
constexpr Seconds LongestPause = 30s;

HttpMessage post(const char* path, const std::string& token, Json body = {}) {
    const Settings& settings = Settings::current();
    body.set(KelpoApiConstants::ATTRIBUTE_APP_ID, KelpoApiConstants::app_ID[settings.environment]);
    body.set(KelpoApiConstants::ATTRIBUTE_SECRET_KEY, settings.secretKeys[settings.environment]);
    // Without a stored token, as on a first run, the field is left out.
    if (!token.empty()) body.set("token", token);

    HttpMessage message;
    message.url = settings.pushUrl + path;
    message.body = body.dump();
    message.headers.emplace_back("Content-Type", "application/json");
    message.timeout = Timeout;
    return message;
}

HttpMessage poll(const std::string& token, int64_t handled) {
    HttpMessage message =
        post(ServicePaths::PushPoll, token, Json::object({{"ack", handled}, {"wait", PollWait.count()}}));
    // The server may hold the request for 25 s, so the timeout grows from 5 s to 30 s. With the
    // plain timeout, a quiet poll would be cut off as a failure.
    message.timeout += PollWait;
    message.longPoll = true;
    return message;
}

/// Null unless it is a success.
Json replyOf(const Transfer& transfer) {
    // A network error, a body that does not parse and a result other than Ok all become null, so
    // callers have one case to check.
    const Json reply = transfer.networkError() ? Json() : Json::parse(transfer.body()).value_or(Json());
    return reply[ReplyKeys::Result].asString() == ReplyKeys::Ok ? reply : Json();
}

}  // namespace

void LocalPush::checkDependencies(std::function<void(Status)> done) {
    runInBackground(fetchToken(std::move(done)));
}

Routine LocalPush::fetchToken(std::function<void(Status)> done) {
    const std::string file = DataFolder::path(TokenFile);
    const std::string stored = readFile(file).value_or("");
    const Transfer transfer(post(ServicePaths::PushToken, stored));
    co_await transfer;

    // A failed request leaves the token empty and the stored file untouched, so a later check
    // sends the same token again.
    token_ = replyOf(transfer)["token"].asString();
    // A profile made with a token that was not kept could never be opened again.
    if (!token_.empty() && token_ != stored && !writeFile(file, token_, FileAccess::OwnerOnly)) {
        Log::error("Cannot write {}", file);
        token_.clear();
    }
    done(token_.empty() ? Status::Unreachable : Status::Available);
}

void LocalPush::setHandlers(Handlers handlers) {
    // The old loop calls through handlers_, so it is stopped before they are replaced.
    listening_.stop();
    handlers_ = std::move(handlers);
    // Without onToken nothing is polled. With it, onMessage must be set too, because calling an
    // empty std::function throws.
    if (handlers_.onToken) listening_ = runInBackground(listen());
}

Routine LocalPush::listen() {
    // Waiting a frame keeps the handlers from being called inside setHandlers().
    co_await nextFrame();
    // The link is taken out of the settings, so a later setHandlers() does not open it again.
    const std::string link = std::exchange(Settings::current().launchLink, {});
    if (!link.empty()) handlers_.onLink(link);
    handlers_.onToken(token_);

    for (Seconds pause = ShortestPause;;) {
        const Transfer transfer(poll(token_, handled_));
        co_await transfer;
        const Json reply = replyOf(transfer);
        const int64_t before = handled_;
        deliver(reply["messages"]);
        if (!reply.isNull()) pause = ShortestPause;
        // After new messages the next poll goes out at once and acknowledges them.
        if (handled_ != before) continue;
        // Also after an empty answer, or a server that never waits would be asked every frame.
        co_await realTime(pause);
        // Repeated failures wait 1, 2, 4, 8, 16 and then 30 s. A successful but empty answer
        // resets the pause first, so it waits 1 s each time.
        pause = std::min(pause * 2, LongestPause);
    }
}

void LocalPush::deliver(const Json& messages) {
    for (const Json& message : messages.items()) {
        // Ids have to rise within a batch. With handled_ at 5, the ids 5, 6, 7 deliver 6 and 7; a
        // 6 that came after 7 would be skipped.
        if (message["id"].asInt64() <= handled_) continue;
        handled_ = message["id"].asInt64();
        Message data;
        for (const auto& [key, value] : message["data"].members()) data[key] = value.asString();
        handlers_.onMessage(data);
    }
}

}  // namespace zephrun::sdk

/*
 * Sends one request and follows it to its end. `request` and `failedRequest` build the same
 * message, and `send` starts a coroutine for either an API call or a picture. When the transfer is
 * over, the coroutine passes on the reply or the error and gives this object back to the handler's
 * pool. An object therefore serves one request at a time, while the session cookie is shared by
 * all of them.
 */
#include "backend/requests/HttpRequest.h"

#include "backend/requests/HttpRequestHandler.h"
#include "backend/requests/LateSave.h"
#include "backend/requests/RequestKind.h"
#include "platform/net/Http.h"
#include "protocol/ReplyKeys.h"

namespace zephrun {

namespace {

constexpr Seconds ApiTimeout = 5s;
constexpr Seconds PictureTimeout = 15s;
// 2 << 20 is 2,097,152 bytes, or 2 MiB.
constexpr size_t MaxPictureBytes = 2 << 20;
constexpr int FirstErrorStatus = 400;

/// Empty when the header holds none.
std::string sessionCookieIn(const std::string& header) {
    // Searches from the end, so the last session cookie counts if the header holds several.
    const size_t start = header.rfind(ReplyKeys::SessionCookie);
    // Cuts from the cookie's name up to the next semicolon: a start at 10 and a semicolon at 25
    // give 15 characters. With no semicolon the length is huge and `substr` takes all the rest.
    return start == std::string::npos ? "" : header.substr(start, header.find(';', start) - start);
}

HttpMessage apiMessage(const FAILED_REQUEST_DATA& request) {
    HttpMessage message;
    message.url = request.url;
    message.body = request.jsonString;
    message.timeout = ApiTimeout;
    // An empty body means a request without content, so no content type is claimed.
    if (!message.body.empty()) message.headers.emplace_back("Content-Type", "application/json");
    if (!HttpRequest::sessionID.empty()) message.headers.emplace_back("Cookie", HttpRequest::sessionID);
    return message;
}

HttpMessage pictureMessage(const std::string& url) {
    HttpMessage message;
    message.url = url;
    message.timeout = PictureTimeout;
    message.maxReplyBytes = MaxPictureBytes;
    return message;
}

}  // namespace

void HttpRequest::request(const std::string& url, HTTP_STATE kind, const Json& jc, Receiver receiver,
                          ExtraData extraData) {
    // A null Json becomes an empty text and so a request without a body, whereas an empty object
    // is sent as a body of its own.
    send({url, jc.isNull() ? "" : jc.dump(), kind, std::move(receiver), std::move(extraData)}, false);
}

// Takes the text of the earlier body instead of building a new one, so fields that change a record
// as they write, such as `stake`, do not run again.
RoutineHandle HttpRequest::failedRequest(const std::string& url, HTTP_STATE kind, const std::string& jc,
                                         Receiver receiver, ExtraData extraData) {
    return send({url, jc, kind, std::move(receiver), std::move(extraData)}, true);
}

RoutineHandle HttpRequest::send(FAILED_REQUEST_DATA message, bool isRetry) {
    // Kind and receiver are kept in the object, because the message itself is moved into the
    // coroutine or dropped.
    state = message.httpState;
    callback = message.callback;
    // The result is used without a check, so every kind that is sent needs an entry there.
    const RequestKind& kind = *RequestKind::of(state);
    // Pictures leave here, without the waiting canvas and without a note in `LateSave`.
    if (kind.isPicture()) return startRoutine(downloadImage(message.url));
    LateSave::Instance().noteRequest(state);
    if (kind.manner == RequestKind::Blocks) HttpRequestHandler::Instance().enableCanvas(true, isRetry);
    // Only the first try is noted; a retry carries the same text.
    if (kind.manner == RequestKind::Blocks && !isRetry) LateSave::Instance().noteSent(message.jsonString);
    return startRoutine(apiRequest(std::move(message)));
}

// The message is taken by value, because the coroutine outlives its caller and a reference would
// dangle after the first wait.
Routine HttpRequest::apiRequest(FAILED_REQUEST_DATA message) {
    const Transfer transfer(apiMessage(message));
    co_await transfer;

    HttpRequestHandler& handler = HttpRequestHandler::Instance();
    // Taken down before the outcome is handled, so that a canvas put up by the handling stays.
    handler.enableCanvas(false, false);
    if (transfer.networkError()) {
        handleNetworkError(transfer.error(), message);
    } else {
        const bool isPost = !message.jsonString.empty();
        // Only a request with a body can open the session, and a session that exists is kept.
        if (isPost && sessionID.empty()) sessionID = sessionCookieIn(transfer.header("Set-Cookie"));
        responce(transfer.body(), message);
    }
    LateSave::Instance().noteOutcome();
    // Must stay last: once back in the pool, the object may be given to another request.
    handler.addHttpRequestbackToPool(*this);
}

Routine HttpRequest::downloadImage(std::string url) {
    const Transfer transfer(pictureMessage(url));
    co_await transfer;

    if (callback) {
        // A status of 400 or more counts as a failure, and so do bytes that do not decode to a
        // picture. The receiver gets exactly one of the two calls.
        const bool arrived = !transfer.networkError() && transfer.status() < FirstErrorStatus;
        if (const Sprite picture = arrived ? spriteFromBytes(transfer.body()) : nullptr) {
            callback->ImageDownloaded(picture);
        } else {
            callback->ImageDownloadFailed();
        }
    }
    HttpRequestHandler::Instance().addHttpRequestbackToPool(*this);
}

}  // namespace zephrun

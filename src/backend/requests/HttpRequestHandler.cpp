/*
 * Picks the address, the body and a carrier for requests to the back end. A new request has its
 * body built through RequestKind, while a retry reuses the address and text it is given; both set
 * the busy marker and then take an HttpRequest from the pool to do the transfer. A carrier is
 * reused only once it has been handed back. onEnable has to fill SERVICE_MAP before the first new
 * request looks up its path.
 */
#include "backend/requests/HttpRequestHandler.h"

#include "backend/requests/HttpRequest.h"
#include "backend/requests/RequestKind.h"
#include "backend/requests/Zip.h"
#include "core/records/OppProfileData.h"
#include "core/records/PlayerProfile.h"
#include "platform/data/EnumNames.h"
#include "platform/data/Log.h"
#include "platform/ui/Canvas.h"
#include "protocol/KelpoApiConstants.h"
#include "sdk/Settings.h"

namespace zephrun {

void HttpRequestHandler::onEnable() {
    requestList.clear();
    for (int i = 0; i < poolSize; ++i) requestList.emplace_back(httpRequestObj.instantiate(&object()));
    SERVICE_MAP.clear();
    for (const RequestKind& kind : RequestKind::all()) {
        // The pictures stay out of the map, so getUrl, which uses at(), would throw
        // std::out_of_range for them; addressOf therefore answers both picture kinds before it
        // asks getUrl.
        if (!kind.isPicture()) SERVICE_MAP[kind.state] = kind.path;
    }
}

void HttpRequestHandler::addHttpRequest(HTTP_STATE state, Receiver callback, const std::string& url,
                                        ExtraData extraData) {
    const RequestKind* kind = RequestKind::of(state);
    if (!kind) return;
    try {
        // The body comes before markBusy and the pool: if a field throws std::invalid_argument,
        // the marker keeps its value and no carrier is taken.
        const Json body = kind->body(extraData);
        markBusy(state);
        getHttpReuestFromPool().request(addressOf(state, url), state, body, std::move(callback), std::move(extraData));
    } catch (const std::invalid_argument& problem) {
        Log::warning("{} was not sent: {}", enumName(state), problem.what());
    }
}

RoutineHandle HttpRequestHandler::addFailedHttpRequest(HTTP_STATE state, const std::string& jsonData, Receiver callback,
                                                       const std::string& url, ExtraData extraDat) {
    markBusy(state);
    return getHttpReuestFromPool().failedRequest(url, state, jsonData, std::move(callback), std::move(extraDat));
}

void HttpRequestHandler::markBusy(HTTP_STATE state) {
    currentState = isStateConsideredForFail(state) ? state : HTTP_STATE::NONE;
}

std::string HttpRequestHandler::addressOf(HTTP_STATE state, const std::string& pictureUrl) const {
    if (state == HTTP_STATE::DOWNLOAD_PROFILE_IMAGE) return PlayerProfile::getInstace().PicUrl();
    if (state != HTTP_STATE::DOWNLOAD_FRIENDS_IMAGE) return getAbsoluteUrl(getUrl(state));
    return pictureUrl.empty() ? OppProfileData::getInstace().PicUrl() : pictureUrl;
}

void HttpRequestHandler::enableCanvas(bool enable, bool blackImage) {
    blackImageObject->setActive(enable && blackImage);
    whiteImageObject->setActive(enable && !blackImage);
    canvas->setEnabled(enable);
}

bool HttpRequestHandler::isStateConsideredForFail(HTTP_STATE state) {
    const RequestKind* kind = RequestKind::of(state);
    // A state without a row, such as NONE, counts as blocking.
    return !kind || kind->manner == RequestKind::Blocks;
}

HttpRequest& HttpRequestHandler::getHttpReuestFromPool() {
    // An empty pool is no limit: a new carrier is made and joins the queue once handed back, so
    // the pool can grow past poolSize.
    if (requestList.empty()) return httpRequestObj.instantiate(&object());
    HttpRequest& request = *requestList.front();
    requestList.pop_front();
    return request;
}

void HttpRequestHandler::addHttpRequestbackToPool(HttpRequest& request) {
    // Letting go of the receiver here keeps an idle carrier from holding it alive.
    request.setCallBack({});
    requestList.emplace_back(request);
}

std::string HttpRequestHandler::getBaseURL() const {
    return Settings::current().baseUrls[static_cast<size_t>(env)];
}

std::string HttpRequestHandler::getAppID() const {
    return KelpoApiConstants::app_ID[static_cast<size_t>(env)];
}

std::string HttpRequestHandler::getSecretKey() const {
    return Settings::current().secretKeys[static_cast<size_t>(env)];
}

std::string HttpRequestHandler::getAbsoluteUrl(std::string_view relative) const {
    constexpr std::string_view AppIdPlace = "{0}";
    std::string url = getBaseURL();
    // Only the first {0} of the base is replaced, and before the path is added: base x/{0}/ with
    // app ID 7 and path p gives x/7/p. A base without the mark is used as it stands.
    if (const size_t at = url.find(AppIdPlace); at != std::string::npos) url.replace(at, AppIdPlace.size(), getAppID());
    return url.append(relative);
}

std::string HttpRequestHandler::ZipData(std::string_view text) {
    return Zip::Compress(text);
}

std::string HttpRequestHandler::UnzipData(std::string_view bytes) {
    return Zip::Decompress(bytes);
}

}  // namespace zephrun

#pragma once

#include <deque>
#include <map>

#include "backend/requests/ENV_PLAY_VORLEX.h"
#include "backend/requests/ExtraData.h"
#include "backend/requests/HTTP_STATE.h"
#include "backend/requests/HttpRequestCallback.h"
#include "core/base/Singleton.h"

namespace zephrun {

class HttpRequest;

/// The one way to the back end. It owns the busy marker and the overlay that blocks the screen during a request.
class HttpRequestHandler : public Singleton<HttpRequestHandler> {
public:
    Ref<Canvas> canvas;
    /// The overlay of a retry, and that of a first try.
    Ref<Object> blackImageObject, whiteImageObject;
    int poolSize = 0;
    Template<HttpRequest> httpRequestObj;
    ENV_PLAY_VORLEX env = ENV_PLAY_VORLEX::PRODUCTION;

    /// Each kind's service path; the two picture kinds have none.
    static inline std::map<HTTP_STATE, std::string> SERVICE_MAP;

    /// Builds the request from the records as they are now and sends it. `url` is a friend's picture address.
    void addHttpRequest(HTTP_STATE state, Receiver callback = {}, const std::string& url = {},
                        ExtraData extraData = {});
    /// Sends a failed request again, exactly as it was; gives the transfer's routine.
    RoutineHandle addFailedHttpRequest(HTTP_STATE state, const std::string& jsonData, Receiver callback,
                                       const std::string& url, ExtraData extraDat);

    /// The busy marker: the last blocking request that awaits its answer, or NONE.
    HTTP_STATE CurrentState() const { return currentState; }
    void clearCurrentState() { currentState = HTTP_STATE::NONE; }
    void enableCanvas(bool enable, bool blackImage);
    /// True for the kinds that block the screen, false for those that run in the background.
    static bool isStateConsideredForFail(HTTP_STATE state);

    HttpRequest& getHttpReuestFromPool();
    void addHttpRequestbackToPool(HttpRequest& request);

    std::string getBaseURL() const;
    std::string getAppID() const;
    std::string getSecretKey() const;
    std::string getUrl(HTTP_STATE state) const { return SERVICE_MAP.at(state); }
    std::string getAbsoluteUrl(std::string_view relative) const;

    /// These work on bytes; Zip has the forms with Base64.
    static std::string ZipData(std::string_view text);
    /// Throws Zip::Error.
    static std::string UnzipData(std::string_view bytes);

protected:
    void onEnable() override;

private:
    void markBusy(HTTP_STATE state);
    std::string addressOf(HTTP_STATE state, const std::string& pictureUrl) const;

    std::deque<Ref<HttpRequest>> requestList;
    HTTP_STATE currentState = HTTP_STATE::NONE;
};

}  // namespace zephrun

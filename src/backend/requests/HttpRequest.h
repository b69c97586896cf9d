#pragma once

#include "backend/errors/FAILED_REQUEST_DATA.h"

namespace zephrun {

/// Carries one transfer to the back end, or one picture download, and sees to its outcome. The handler lends it out.
class HttpRequest : public Component {
public:
    /// The session cookie, "PHPSESSID=…". The first one stays for the run.
    static inline std::string sessionID;

    /// A null body makes a GET.
    void request(const std::string& url, HTTP_STATE kind, const Json& jc, Receiver receiver, ExtraData extraData);
    /// Takes the body as it was sent before.
    RoutineHandle failedRequest(const std::string& url, HTTP_STATE kind, const std::string& jc, Receiver receiver,
                                ExtraData extraData);
    /// Does what a reply means for the kind that was sent.
    void responce(std::string_view text, const FAILED_REQUEST_DATA& sent);
    /// Ends the start-up chain: loads the level, which opens the map scene.
    static void loadGame();

    const Receiver& CallBack() const { return callback; }
    void setCallBack(Receiver receiver) { callback = std::move(receiver); }

private:
    RoutineHandle send(FAILED_REQUEST_DATA message, bool isRetry);
    Routine apiRequest(FAILED_REQUEST_DATA message);
    Routine downloadImage(std::string url);
    void handleNetworkError(const std::string& error, const FAILED_REQUEST_DATA& sent);
    void handleRefusal(const Json& reply, const FAILED_REQUEST_DATA& sent);
    /// Tells a leaderboard's receiver; false for any other kind.
    bool failLeaderboard();

    HTTP_STATE state = HTTP_STATE::NONE;
    Receiver callback;
};

}  // namespace zephrun

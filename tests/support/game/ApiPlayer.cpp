/*
 * Signs a player up over HTTP and keeps what later requests need: ids, tokens and the cookie.
 * start() goes through call(), which adds the player's id, and call() through post(), which adds
 * the keys, sends the message and blocks until the transfer is done. The constructor must fetch
 * the push token before start(), which sends it.
 */
#include "support/game/ApiPlayer.h"

#include "platform/net/Http.h"
#include "protocol/KelpoApiConstants.h"
#include "protocol/ServicePaths.h"
#include "sdk/Settings.h"

namespace support {

ApiPlayer::ApiPlayer(const std::string& accountName) {
    const Settings& settings = Settings::current();
    pushToken = post(settings.pushUrl + ServicePaths::PushToken, {})["token"].asString();
    if (!accountName.empty()) {
        const Json account = post(settings.graphUrl + ServicePaths::SignIn,
                                  Json::object({{"name", accountName}, {"passphrase", Passphrase}}));
        socialId = account["user_id"].asString();
        accessToken_ = account["access_token"].asString();
    }
    // This first start() still sends the initial userId of -1; the profile in the reply supplies
    // the real one.
    userId = start()["userId"].asInt64();
}

Json ApiPlayer::start() {
    Json extra = Json::object({{KelpoApiConstants::ATTRIBUTE_Android_Notification_Id, pushToken}});
    if (!socialId.empty()) extra.set("fb_id", socialId).set("accessToken", accessToken_);
    return call(ServicePaths::InitGame, Json::object({{"extraParams", extra}}))["profile"];
}

Json ApiPlayer::call(const std::string& path, Json body) {
    const Settings& settings = Settings::current();
    // An id already in the body stays, so a caller can name another player.
    if (!body.has("userId")) body.set("userId", userId);
    return post(settings.baseUrls[settings.environment] + path, body);
}

Json ApiPlayer::post(const std::string& url, Json body) {
    const Settings& settings = Settings::current();
    body.set("appId", KelpoApiConstants::app_ID[settings.environment]);
    body.set("secretKey", settings.secretKeys[settings.environment]);
    HttpMessage message;
    message.url = url;
    message.body = body.dump();
    if (!cookie_.empty()) message.headers.emplace_back("Cookie", cookie_);

    const Transfer transfer(message);
    while (!transfer.done()) Http::poll();
    const std::string cookie = transfer.header("Set-Cookie");
    // Keeps only the name and value: "a=1; Path=/" becomes "a=1". Without a semicolon find() gives
    // npos and the whole text stays.
    if (!cookie.empty()) cookie_ = cookie.substr(0, cookie.find(';'));
    const Json reply = Json::parse(transfer.body()).value_or(Json());
    if (reply["Result"].asString() != "OK") throw std::runtime_error(url + ": " + transfer.error() + transfer.body());
    return reply;
}

}  // namespace support

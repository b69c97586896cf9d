#include "services/analytics/AnalyticsRequest.h"

#include "platform/data/EnumNames.h"
#include "platform/data/Log.h"
#include "platform/net/Http.h"
#include "platform/storage/Preferences.h"
#include "protocol/KelpoApiConstants.h"
#include "protocol/ReplyKeys.h"
#include "services/analytics/CustomAnalytics.h"

namespace zephrun {

using enum ANALYTICS_STATE;

void AnalyticsRequest::request(const std::string& url, ANALYTICS_STATE kind, const Json& body) {
    state = kind;
    object().setActive(true);
    startRoutine(send(url, body.dump()));
}

Routine AnalyticsRequest::send(std::string url, std::string body) {
    HttpMessage message{.url = std::move(url), .body = std::move(body)};
    message.headers.emplace_back("Content-Type", "application/json");
    const Transfer transfer(std::move(message));
    co_await transfer;
    if (transfer.networkError()) Log::info("Analytics network error in {}: {}", enumName(state), transfer.error());
    // No reply at all has the same consequences as a refusal.
    responce(transfer.networkError() ? std::string() : transfer.body());
    CustomAnalytics::Instance().addHttpRequestbackToPool(*this);
}

void AnalyticsRequest::responce(const std::string& text) {
    const Json reply = Json::parse(text).value_or(Json());
    const bool ok = reply[ReplyKeys::Result].asString() == ReplyKeys::Ok;
    if (state == CLOSE_SESSION) CustomAnalytics::endGame();
    if (state == UPDATE_OR_GET_ANALYTICS_PROFILE && ok) CustomAnalytics::IsAnalyticsStarted = true;
    if (state != CREATE_ANALYTICS_PROFILE) return;

    CustomAnalytics::IsAnalyticsStarted = ok;
    if (!ok) return;
    CustomAnalytics::telvarUserID = reply[KelpoApiConstants::ATTRIBUTE_USER_ID].asInt();
    Preferences::setInt(CustomAnalytics::ProfileIdKey, CustomAnalytics::telvarUserID);
    Preferences::save();
    if (CustomAnalytics::gotRequiredInfo) CustomAnalytics::Instance().addHttpRequest(UPDATE_OR_GET_ANALYTICS_PROFILE);
}

}  // namespace zephrun

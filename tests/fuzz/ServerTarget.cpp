/*
 * Sends distorted requests to the back end and the other services that the game talks to. The list
 * of genuine requests, pairs of address and body, is made once when the target is prepared; each
 * run picks one, changes it and sends it. Replies are not looked at, since a finding shows up as a
 * crash or a logged fault.
 */
#include "backend/requests/HttpRequest.h"
#include "backend/requests/RequestKind.h"
#include "core/records/PlayerProfile.h"
#include "fuzz/Targets.h"
#include "platform/net/Http.h"
#include "protocol/KelpoApiConstants.h"
#include "protocol/ServicePaths.h"
#include "sdk/Settings.h"

namespace fuzz {

namespace {

/// Every request of the game as it would go out now, and those of the other services.
std::vector<std::pair<std::string, Json>> genuineRequests(const ApiPlayer& self) {
    using namespace ServicePaths;
    const Settings& settings = Settings::current();
    const Json gift = Json::object({{"toUserId", Json::array({1})},
                                    {"giftId", 1},
                                    {"giftAutoIds", Json::array({1})},
                                    {"giftOtherInformation", PlayerProfile::getInstace().senderJson()}});
    // One set of extra data goes to all request kinds, so it holds the fields for gifts, coins and
    // additional data together.
    const ExtraData extra{
        {"Coins", 5}, {"Gift", gift}, {"additionalData", Json::object({{"userId", 1}, {"giftId", 1}})}};

    std::vector<std::pair<std::string, Json>> requests;
    for (const RequestKind& kind : RequestKind::all()) {
        // Picture requests are left out, as they do not go to the back end's base address with a
        // JSON body.
        if (!kind.isPicture())
            requests.emplace_back(settings.baseUrls[settings.environment] + kind.path, kind.body(extra));
    }
    // The push service and the sign-in service share this body, which carries the fields of both.
    const Json own = Json::object({{"appId", KelpoApiConstants::app_ID[settings.environment]},
                                   {"secretKey", settings.secretKeys[settings.environment]},
                                   {"token", self.pushToken},
                                   {"ack", 0},
                                   {"wait", 0},
                                   {"name", "Ada"},
                                   {"passphrase", "?"},
                                   {"access_token", "?"}});
    for (const char* path : {PushToken, PushPoll}) requests.emplace_back(settings.pushUrl + path, own);
    for (const char* path : {SignIn, Refresh, Me}) requests.emplace_back(settings.graphUrl + path, own);
    const Json event = Json::object({{"appId", 1},
                                     {"secretKey", settings.analyticsSecretKey},
                                     {"userId", 1},
                                     {"sessionId", "1"},
                                     {"eventName", "Fuzz"},
                                     {"deviceId", "1"}});
    for (const char* path : {CreateAnalyticsProfile, UpdateAnalyticsProfile, CloseSession, UpdateGeneralParameters,
                             FireEvent, ReadSession}) {
        requests.emplace_back(settings.analyticsUrl + path, event);
    }
    // A null body marks a request that is sent without one.
    requests.emplace_back(settings.bundleUrl + "xp99", Json());
    return requests;
}

}  // namespace

Target serverRequests(Driver&, ApiPlayer& self) {
    return [requests = genuineRequests(self)](FuzzedDataProvider& input) {
        const auto& [url, body] = requests[input.ConsumeIntegralInRange<size_t>(0, requests.size() - 1)];
        // The cookie is read in each run, not stored with the list, so a session that changes
        // later is still the one sent.
        HttpMessage message{.url = url, .headers = {{"Cookie", HttpRequest::sessionID}}, .timeout = 0.5s};
        if (!body.isNull()) message.body = distort(body, input).dump();
        // Distorted JSON is still valid JSON. One request in eight therefore has its bytes damaged
        // as well, and up to 20 random characters appended to its address. An empty body stays
        // empty.
        if (input.ConsumeIntegralInRange(0, 7) == 7) {
            message.body = damage(message.body, input);
            message.url += input.ConsumeRandomLengthString(20);
        }
        // The transfer must stay alive while poll works on it, so it has a name and lasts until
        // the end of the run.
        const Transfer transfer(message);
        Http::poll();
    };
}

}  // namespace fuzz

/*
 * Turns one request into one reply. dispatch parses the body, finds the route, checks method and
 * key, runs the handler and commits, while handle wraps it and converts exceptions into error
 * replies. Handlers work on a Call, which is given this Service's site, database and dice. A path
 * outside the route table is passed on to download.
 */
#include "server/api/Service.h"

#include <algorithm>

#include "platform/data/Log.h"
#include "protocol/ReplyKeys.h"
#include "server/api/Call.h"
#include "server/api/Routes.h"
#include "server/services/Downloads.h"
#include "server/services/Push.h"
#include "server/storage/Secrets.h"

namespace zephrun::server {

namespace {

Json parseBody(const Request& request) {
    // The limit of 262,144 bytes holds for every method and comes before the parse, so an
    // oversized body costs no parsing.
    if (request.body.size() > Request::MaxBody) throw ApiError(Status::TooLarge, "the body is too large");
    if (request.method == "GET") return Json::object();
    const auto body = Json::parse(request.body);
    if (!body || !body->isObject()) throw ApiError(Status::BadRequest, "the body is no JSON object");
    return *body;
}

bool carriesKey(const Json& body, Route::Key needed, const SecretKeys& keys) {
    const auto carries = [&](const char* appId, const std::string& key) {
        return body[Keys::ATTRIBUTE_APP_ID].asString() == appId &&
               sameSecret(body[Keys::ATTRIBUTE_SECRET_KEY].asString(), key);
    };
    switch (needed) {
        case Route::Key::BackEnd:
            // An app id counts only with its own secret: app_ID[0] with backEnd[1] is refused.
            return carries(Keys::app_ID[0], keys.backEnd[0]) || carries(Keys::app_ID[1], keys.backEnd[1]);
        case Route::Key::Analytics: return carries(Keys::app_ID_analytics, keys.analytics);
        case Route::Key::None: return true;
    }
    return false;
}

Reply refusal(Status status, const std::string& text) {
    return {.body = errorBody(static_cast<int>(status), text).dump(), .status = status};
}

}  // namespace

// Members are initialised in the order of their declaration, so tuning, maps and keys load before
// the database opens. If one of them throws, the database is never opened.
Service::Service(const std::string& dataFolder, const std::string& assetFolder, std::string baseUrl,
                 std::optional<uint64_t> seed)
    : site_{std::move(baseUrl), Tuning::load(assetFolder + "/data/server.json", dataFolder + "/server.json"),
            LevelMaps(assetFolder + "/bundles"), SecretKeys::loadOrMake(dataFolder + "/keys.json")},
      database_(dataFolder + "/zephrun.db"),
      dice_(seed.value_or(std::random_device()())) {}

Reply Service::handle(const Request& request) {
    try {
        return dispatch(request);
    } catch (const ApiError& error) {
        return refusal(error.status, error.what());
    } catch (const std::exception& error) {
        // The details go to the log alone; the client gets a fixed text.
        platform::Log::fault(std::string("server: ") + error.what());
        return refusal(Status::Failure, "the server failed");
    }
}

Reply Service::dispatch(const Request& request) {
    if (!request.path.starts_with('/')) throw ApiError(Status::NotFound, "no such path");
    const std::string_view path = std::string_view(request.path).substr(1);
    // The body is parsed before the route is known, so a POST with a broken body gets BadRequest
    // even on an unknown path.
    Call call(site_, database_, dice_, request, parseBody(request));

    const auto route = std::ranges::find(routes(), path, &Route::path);
    if (route == routes().end()) return download(call, path);
    if (request.method != route->method) throw ApiError(Status::WrongMethod, "this path takes " + route->method);
    if (!carriesKey(call.body.json(), route->key, site_.keys)) throw ApiError(Status::Forbidden, "wrong secret key");

    Json members = route->handler(call);
    // A handler that throws skips this commit.
    call.commit();
    if (!members.has(ReplyKeys::Result)) members.set(ReplyKeys::Result, ReplyKeys::Ok);
    call.reply.body = members.dump();
    // The reply is a member of the local call, so without std::move it would be copied.
    return std::move(call.reply);
}

bool Service::hasMail(int64_t device) {
    const Database::Transaction reading(database_);
    return messageWaits(database_, device);
}

}  // namespace zephrun::server

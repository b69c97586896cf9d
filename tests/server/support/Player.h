/*
 * Models a game client for the server tests and builds the JSON that it sends. Requests go through
 * body(), which adds the common members, and then through the player's own HttpClient. State
 * builds up in order: signIn() stores the social id and access token, start() fetches the push
 * token and learns the user id, and later requests carry that id.
 */
#pragma once

#include "HttpClient.h"
#include "protocol/ServicePaths.h"

namespace server_test {

namespace Paths = zephrun::ServicePaths;
using Members = std::initializer_list<Json::Member>;

// Works on its own copy, and a given member replaces one of the same name. body() relies on this
// to let callers override its defaults.
inline Json with(Json object, Members members) {
    for (const auto& [key, value] : members) object.set(key, value);
    return object;
}

/// Buildings of the kinds 1, 2, 3, 4, 5, 1, … in rows of five.
inline Json village(int count) {
    Json list = Json::array();
    for (int i = 0; i < count; ++i) {
        // The spacing of 6 exceeds the 3 by 4 size, so neighbours never overlap. For i = 6 this
        // gives type 2, col 36, row 36 and helperIndex 7.
        list.push(Json::object({{"type", i % 5 + 1},
                                {"col", 30 + i % 5 * 6},
                                {"row", 30 + i / 5 * 6},
                                {"width", 3},
                                {"height", 4},
                                {"adjustedByHardWorker", false},
                                {"helperIndex", i + 1},
                                {"isDamaged", false},
                                {"flipId", 1}}));
    }
    return list;
}

// The column follows from the id, two cells apart like the size, so different ids never overlap:
// id 3 stands at column 26.
inline Json mine(int id, int state) {
    return Json::object({{"type", 0},
                         {"state", state},
                         {"id", id},
                         {"flipId", 14},
                         {"row", 20},
                         {"col", 20 + 2 * id},
                         {"sizeX", 2},
                         {"sizeY", 2}});
}

inline Json defences(std::initializer_list<Json> elements) {
    return Json::object({{"defenceElements", Json::array(elements)}, {"defenceId", 9}});
}

/// A device with the game on it, as the server sees it.
struct Player {
    explicit Player(Json serverSettings) : settings(std::move(serverSettings)) {}

    std::string setting(const char* name) const { return settings[name].asString(); }
    Json body(Members members = {}) const {
        return with(Json::object(
                        {{"appId", "17"}, {"mode", "Guest"}, {"userId", id}, {"secretKey", settings["secretKeys"][1]}}),
                    members);
    }
    Answer post(const std::string& path, Members members = {}) {
        return http.send(settings["baseUrls"][1].asString() + path, body(members).dump());
    }
    Answer call(const char* service, const char* path, Members members) {
        return http.send(setting(service) + path, body(members).dump());
    }

    /// The start-up request; the first one gets a push token beforehand.
    Answer start(Members extra = {}) {
        // Fetched once and then kept, so a second start() reuses the token.
        if (token.empty()) token = call("pushUrl", Paths::PushToken, {})["token"].asString();
        const Answer answer =
            post(Paths::InitGame, {{"extraParams", with(Json::object({{"android_notificaion_id", token}}), extra)}});
        // A refused start leaves the former id in place.
        if (answer.ok()) id = answer["profile"]["userId"].asInt64();
        return answer;
    }
    /// As stored now.
    Json profile() {
        // The id goes out as text here and replaces the numeric one from body().
        Json data = post(Paths::GetProfile, {{"userId", std::to_string(id)}})["Data"];
        data.erase("opponenetProfile");
        return data;
    }
    Answer save(Members members) { return post(Paths::UpdateProfile, members); }
    Answer poll(int64_t ack = 0, double wait = 0) {
        return call("pushUrl", Paths::PushPoll, {{"token", token}, {"ack", ack}, {"wait", wait}});
    }

    Answer signIn(const std::string& name, const std::string& passphrase = "open sesame") {
        // The two fields below are overwritten even when the sign-in is refused, so check the
        // answer before using them.
        const Answer answer = call("graphUrl", Paths::SignIn, {{"name", name}, {"passphrase", passphrase}});
        socialId = answer["user_id"].asString();
        accessToken = answer["access_token"].asString();
        return answer;
    }
    // Needs a signIn() for the credentials and a start() for the user id.
    Answer linkAccount() { return save({{"fb_id", socialId}, {"accessToken", accessToken}}); }

    Json settings;
    HttpClient http;
    // Stays -1 until the first successful start().
    int64_t id = -1;
    std::string token;
    std::string socialId;
    std::string accessToken;
};

}  // namespace server_test

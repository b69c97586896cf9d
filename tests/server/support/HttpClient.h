/*
 * Sends blocking HTTP requests through one reused libcurl handle and returns status, text and
 * parsed JSON together. Options are set afresh for every request, while the cookie and the trusted
 * file live in the client and are applied again each time.
 */
#pragma once

#include <curl/curl.h>

#include <memory>
#include <string>

#include "platform/data/Json.h"

namespace server_test {

using platform::Json;

// ok() and code() read members of the JSON body, not the HTTP status.
struct Answer {
    /// 0 when nothing came.
    long status = 0;
    std::string text;
    Json json;

    const Json& operator[](std::string_view key) const { return json[key]; }
    bool ok() const { return json["Result"] == "OK"; }
    int code() const { return json["Code"].asInt(); }
};

/// One connection that waits for each answer. Like the game, it keeps the first session cookie for good.
class HttpClient {
public:
    /// An empty body makes a GET.
    Answer send(const std::string& url, const std::string& body = "", const std::string& header = "") {
        constexpr long PatienceSeconds = 30;
        CURL* curl = curl_.get();
        Answer answer;
        // libcurl does not copy the list, so it must outlive the transfer. A given header replaces
        // the JSON content type.
        const std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers(
            curl_slist_append(nullptr, header.empty() ? "Content-Type: application/json" : header.c_str()),
            curl_slist_free_all);
        curl_easy_reset(curl);
        curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
        curl_easy_setopt(curl, CURLOPT_PATH_AS_IS, 1L);
        // An empty string also overrides proxies set in the environment.
        curl_easy_setopt(curl, CURLOPT_PROXY, "");
        curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(curl, CURLOPT_TIMEOUT, PatienceSeconds);
        curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers.get());
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, append);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, &answer.text);
        if (!body.empty()) curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body.c_str());
        if (!cookie.empty()) curl_easy_setopt(curl, CURLOPT_COOKIE, cookie.c_str());
        if (!trustedFile.empty()) curl_easy_setopt(curl, CURLOPT_CAINFO, trustedFile.c_str());
        // Text that arrived before a failure is dropped, so status stays 0.
        if (curl_easy_perform(curl) != CURLE_OK) return {};

        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &answer.status);
        answer.json = Json::parse(answer.text).value_or(Json());
        if (curl_header* set = nullptr;
            cookie.empty() && curl_easy_header(curl, "Set-Cookie", 0, CURLH_HEADER, -1, &set) == CURLHE_OK) {
            // Attributes are cut off: "sid=7; Path=/" becomes "sid=7".
            const std::string value = set->value;
            cookie = value.substr(0, value.find(';'));
        }
        return answer;
    }

    std::string cookie;
    std::string trustedFile;

private:
    // libcurl passes an element size of 1, and returning less than the byte count would abort the
    // transfer.
    static size_t append(char* data, size_t, size_t size, void* text) {
        static_cast<std::string*>(text)->append(data, size);
        return size;
    }

    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl_{curl_easy_init(), curl_easy_cleanup};
};

}  // namespace server_test

/*
 * Splits a web address with curl's URL parser and reports whether it uses https and whether its
 * host is this machine.
 */
#include "platform/net/Address.h"

#include <arpa/inet.h>
#include <curl/curl.h>

#include <memory>

namespace platform {

namespace {

std::string partOf(CURLU* url, CURLUPart which) {
    char* text = nullptr;
    curl_url_get(url, which, &text, 0);
    // curl allocates the text; it is freed once the returned string has been built.
    const std::unique_ptr<char, void (*)(void*)> owner(text, curl_free);
    return text ? text : "";
}

bool isLoopback(const std::string& host) {
    constexpr uint32_t LoopbackNet = 127;
    in_addr address{};
    if (inet_pton(AF_INET, host.c_str(), &address) == 1) return ntohl(address.s_addr) >> 24 == LoopbackNet;
    return host == "localhost" || host == "[::1]";
}

}  // namespace

std::optional<Address> Address::parse(const std::string& url) {
    const std::unique_ptr<CURLU, void (*)(CURLU*)> parsed(curl_url(), curl_url_cleanup);
    // c_str() ends at a null character, so the rest of such an address would go unjudged.
    if (url.find('\0') != std::string::npos || curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) {
        return std::nullopt;
    }
    const std::string scheme = partOf(parsed.get(), CURLUPART_SCHEME);
    if (scheme != "http" && scheme != "https") return std::nullopt;
    return Address{scheme == "https", isLoopback(partOf(parsed.get(), CURLUPART_HOST))};
}

}  // namespace platform

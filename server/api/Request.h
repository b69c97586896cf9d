#pragma once

#include <map>
#include <string>

namespace zephrun::server {

struct Request {
    static constexpr size_t MaxBody = 256 << 10;

    std::string method;
    /// From the leading "/" on, without the query.
    std::string path;
    /// By lower-case name.
    std::map<std::string, std::string> headers;
    std::string body;

    std::string header(const std::string& name) const {
        const auto found = headers.find(name);
        return found == headers.end() ? "" : found->second;
    }
};

}  // namespace zephrun::server

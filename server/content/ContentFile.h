#pragma once

#include <stdexcept>
#include <string>

#include "platform/data/Files.h"
#include "server/Vocabulary.h"
#include "server/api/ApiError.h"

namespace zephrun::server {

/// Hands the file's JSON object to the reader, and puts the file's name before any complaint.
template <class Reader>
auto readContentFile(const std::string& path, Reader reader) {
    const auto text = platform::readFile(path);
    if (!text) throw std::runtime_error("cannot read " + path);
    const auto json = Json::parse(*text);
    if (!json || !json->isObject()) throw std::runtime_error(path + " is no JSON object");
    try {
        return reader(*json);
    } catch (const ApiError& error) {
        throw std::runtime_error(path + ": " + error.what());
    }
}

}  // namespace zephrun::server

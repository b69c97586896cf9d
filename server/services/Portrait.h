#pragma once

#include <cstdint>
#include <string>

namespace zephrun::server {

/// An account's picture as a PNG: a smiling face, in colours that follow from its id.
std::string portraitPng(int64_t account);

}  // namespace zephrun::server

#pragma once

#include <string>

namespace zephrun::server {

/// Hexadecimal digits from the system's random source, whatever the server's seed.
std::string randomHex(size_t digits);
/// A cookie, push token or access token.
std::string newToken();
/// Compares in constant time.
bool sameSecret(const std::string& one, const std::string& other);

/// Slow on purpose; not to be called within a transaction.
std::string hashPassphrase(const std::string& passphrase);
bool passphraseMatches(const std::string& hash, const std::string& passphrase);

}  // namespace zephrun::server

/*
 * Draws random tokens and hashes passphrases with libsodium, which startSodium() prepares before
 * each draw, hash or check; its static remembers the first outcome, so after a failure each later
 * call throws too.
 */
#include "server/storage/Secrets.h"

#include <sodium.h>

#include <array>
#include <stdexcept>

namespace zephrun::server {

namespace {

constexpr size_t TokenDigits = 48;

void startSodium() {
    static const bool started = sodium_init() >= 0;
    if (!started) throw std::runtime_error("the system has no random source");
}

}  // namespace

std::string randomHex(size_t digits) {
    startSodium();
    constexpr std::string_view Hex = "0123456789abcdef";
    std::string text(digits, 0);
    randombytes_buf(text.data(), digits);
    // 256 is a multiple of 16, so the remainder favours no digit: byte 167 gives 7, the digit '7'.
    for (char& digit : text) digit = Hex[static_cast<unsigned char>(digit) % Hex.size()];
    return text;
}

std::string newToken() {
    return randomHex(TokenDigits);
}

bool sameSecret(const std::string& one, const std::string& other) {
    // The sizes must agree first, because sodium_memcmp reads the same number of bytes from both.
    return one.size() == other.size() && sodium_memcmp(one.data(), other.data(), one.size()) == 0;
}

std::string hashPassphrase(const std::string& passphrase) {
    startSodium();
    std::array<char, crypto_pwhash_STRBYTES> hash{};
    if (crypto_pwhash_str(hash.data(), passphrase.data(), passphrase.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0) {
        throw std::runtime_error("out of memory while hashing a passphrase");
    }
    // The text carries its own salt and cost settings, so checking needs nothing else stored.
    return hash.data();
}

bool passphraseMatches(const std::string& hash, const std::string& passphrase) {
    startSodium();
    return crypto_pwhash_str_verify(hash.c_str(), passphrase.data(), passphrase.size()) == 0;
}

}  // namespace zephrun::server

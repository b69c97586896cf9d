/*
 * Signs players in by name and passphrase, and handles the access tokens that stand for an account
 * afterwards. A sign-in checks both texts, finds or makes the account, and has grant store a fresh
 * token; a refresh passes its present token to the same grant. The database receives hashes of
 * passphrases and tokens, not the texts. Looking up a name commits the call's transaction, so an
 * account is inserted in a later step than the one that first looked for it.
 */
#include "server/services/Accounts.h"

#include <algorithm>

#include "platform/data/Encoding.h"
#include "server/api/Call.h"
#include "server/storage/Secrets.h"

namespace zephrun::server {

namespace {

constexpr const char* AccessToken = "access_token";
constexpr int64_t TokenLife = 60 * Day;
constexpr size_t LongestName = 32;
constexpr size_t ShortestPassphrase = 4;
constexpr size_t LongestPassphrase = 128;
// Caps the raw text before it is decoded. The limits above count decoded characters, which take up
// to four bytes in UTF-8, so the longest passphrase needs 512 bytes.
constexpr size_t MaxTypedBytes = 4096;

struct Account {
    int64_t id;
    std::string passphraseHash;
};

// Outer spaces are cut first and do not count towards the length. For a name of spaces alone, npos
// + 1 wraps to 0 and the first erase empties it. The test for empty must stand before min, which
// has no result for an empty range. Characters below the space are refused, spaces inside the name
// are kept.
std::string readName(const Field& field) {
    std::string name = field.text(MaxTypedBytes);
    name.erase(name.find_last_not_of(' ') + 1);
    name.erase(0, name.find_first_not_of(' '));
    const std::u32string letters = platform::decodeUtf8(name);
    if (letters.empty() || letters.size() > LongestName || std::ranges::min(letters) < U' ') {
        throw ApiError(Status::BadRequest, "A name has 1 to 32 characters.");
    }
    return name;
}

std::string readPassphrase(const Field& field) {
    std::string passphrase = field.text(MaxTypedBytes);
    const size_t length = platform::decodeUtf8(passphrase).size();
    if (length < ShortestPassphrase || length > LongestPassphrase) {
        throw ApiError(Status::BadRequest, "A passphrase has 4 to 128 characters.");
    }
    return passphrase;
}

/// Ends its transaction, so that other requests run while the passphrase is hashed.
std::optional<Account> lookUp(Call& call, const std::string& name) {
    std::optional<Account> account;
    if (Rows row = call.db().query("SELECT id, passphrase FROM accounts WHERE name = ?", name); row.next()) {
        account = Account{row.whole(), row.text()};
    }
    call.commit();
    return account;
}

int64_t authenticate(Call& call, const std::string& name, const std::string& passphrase) {
    if (const auto account = lookUp(call, name)) {
        if (passphraseMatches(account->passphraseHash, passphrase)) return account->id;
        throw ApiError(Status::Unauthorized, "That name has another passphrase.");
    }
    // The passphrase is hashed after lookUp has committed, so the name must be looked up again
    // before the insert. If it is taken by now, the second round compares the passphrase with that
    // account's hash.
    const std::string hash = hashPassphrase(passphrase);
    // Somebody may have taken the name meanwhile.
    if (call.db().find("SELECT id FROM accounts WHERE name = ?", name)) return authenticate(call, name, passphrase);
    return call.db().insert("INSERT INTO accounts (name, passphrase) VALUES (?, ?)", name, hash);
}

int64_t requireAccount(Call& call, const std::string& token) {
    const auto account = accountOfToken(call, token);
    if (!account) throw ApiError(Status::Unauthorized, "Please sign in again.");
    return *account;
}

// Clears expired tokens of all accounts, then stores this one. It has to be REPLACE, since a
// refresh brings a token whose row is already there and gets a later expiry. The reply counts in
// seconds: 60 days are 5184000.
Json grant(Call& call, int64_t account, const std::string& token) {
    call.db().run("DELETE FROM access_tokens WHERE expires <= ?", call.now);
    call.db().run("REPLACE INTO access_tokens VALUES (?, ?, ?)", platform::hash128(token), account,
                  call.now + TokenLife);
    return Json::object(
        {{"user_id", std::to_string(account)}, {AccessToken, token}, {"expires_in", TokenLife / Second}});
}

}  // namespace

Json signIn(Call& call) {
    const std::string name = readName(call.body[Keys::ATTRIBUTE_name]);
    return grant(call, authenticate(call, name, readPassphrase(call.body["passphrase"])), newToken());
}

// The token stays the same, so a refresh whose reply is lost does no harm.
Json refreshAccessToken(Call& call) {
    const std::string token = call.body[AccessToken].text();
    return grant(call, requireAccount(call, token), token);
}

Json describeAccount(Call& call) {
    constexpr std::string_view Scheme = "Bearer ";
    const std::string header = call.request.header("authorization");
    // A header without the scheme becomes an empty token, which takes the same lookup and refusal
    // as an unknown one.
    const int64_t account = requireAccount(call, header.starts_with(Scheme) ? header.substr(Scheme.size()) : "");
    Rows row = call.db().query("SELECT name FROM accounts WHERE id = ?", account);
    row.next();
    return Json::object({{Keys::ATTRIBUTE_id, std::to_string(account)}, {"first_name", row.text()}});
}

std::optional<int64_t> accountOfToken(Call& call, const std::string& accessToken) {
    return call.db().find("SELECT account FROM access_tokens WHERE hash = ? AND expires > ?",
                          platform::hash128(accessToken), call.now);
}

}  // namespace zephrun::server

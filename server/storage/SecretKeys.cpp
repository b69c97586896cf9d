/*
 * Keeps the keys in a JSON file: loadOrMake() writes random ones if the file is absent, then reads
 * the file in either case and throws if a key comes back empty.
 */
#include "server/storage/SecretKeys.h"

#include <stdexcept>

#include "platform/data/Files.h"
#include "server/Vocabulary.h"
#include "server/storage/Secrets.h"

namespace zephrun::server {

namespace {

constexpr size_t KeyDigits = 13;
// The order counts: loadOrMake() picks by position, 0 and 1 for the back end, 2 for analytics and
// 3 for analyticsSdk.
constexpr std::array KeyNames{"sandbox", "production", "analytics", "analyticsSdk"};

void makeKeys(const std::string& path) {
    Json keys;
    for (const char* name : KeyNames) keys.set(name, "breeze_" + randomHex(KeyDigits));
    if (!platform::writeFile(path, keys.dump(), platform::FileAccess::OwnerOnly)) {
        throw std::runtime_error("cannot write " + path);
    }
}

}  // namespace

SecretKeys SecretKeys::loadOrMake(const std::string& path) {
    if (!platform::fileExists(path)) makeKeys(path);
    const Json keys = Json::parse(platform::readFile(path).value_or("")).value_or(Json());
    const auto key = [&](size_t index) {
        std::string text = keys[KeyNames.at(index)].asString();
        if (text.empty()) throw std::runtime_error(path + " is damaged; remove it to get new keys");
        return text;
    };
    return {{key(0), key(1)}, key(2), key(3)};
}

}  // namespace zephrun::server

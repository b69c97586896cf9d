/*
 * Keeps downloaded bundles on disk, with a folder for each address and a file in it for the
 * version, and fetches them in a coroutine. run tries the cache first, then polls a transfer once
 * a frame, and checks and stores what arrived. The fetch object holds both the request and the
 * outcome, so it must outlive the routine.
 */
#include "platform/storage/BundleCache.h"

#include <algorithm>
#include <cctype>

#include "platform/data/Encoding.h"
#include "platform/data/Files.h"
#include "platform/data/Log.h"
#include "platform/net/Http.h"
#include "platform/storage/Folders.h"

namespace platform {

namespace {

const std::string ZeroVersion(32, '0');

std::string canonical(std::string version) {
    for (char& digit : version) digit = static_cast<char>(std::tolower(static_cast<unsigned char>(digit)));
    // Anything but 32 hexadecimal digits becomes ZeroVersion, so all such versions of an address
    // share one file, and a version used as a file name holds no slash.
    const bool isHash =
        version.size() == ZeroVersion.size() && version.find_first_not_of("0123456789abcdef") == std::string::npos;
    return isHash ? version : ZeroVersion;
}

std::string folderOf(const std::string& url) {
    return DataFolder::path("cache/" + hash128(url));
}

std::string fileOf(const std::string& url, const std::string& version) {
    return folderOf(url) + "/" + canonical(version);
}

bool matches(std::string_view bytes, const std::string& version) {
    return canonical(version) == ZeroVersion || hash128(bytes) == canonical(version);
}

std::shared_ptr<Bundle> accepted(const BundleFetch& fetch, std::shared_ptr<Bundle> bundle) {
    return bundle && (!fetch.accept || fetch.accept(*bundle)) ? bundle : nullptr;
}

std::shared_ptr<Bundle> fromCache(const BundleFetch& fetch) {
    const std::string file = fileOf(fetch.url, fetch.version);
    const auto bytes = readFile(file);
    if (!bytes) return nullptr;
    auto bundle = matches(*bytes, fetch.version) ? accepted(fetch, Bundle::fromFile(file)) : nullptr;
    // A file that does not match, does not open or is refused makes way for the download that run
    // tries next.
    if (!bundle) setFileAside(file);
    return bundle;
}

std::shared_ptr<Bundle> checkAndCache(const BundleFetch& fetch, const std::string& bytes) {
    if (!matches(bytes, fetch.version)) return nullptr;
    // Read from a file, a bundle takes no memory; on a full disk the game goes on with the download itself.
    const std::string unchecked = folderOf(fetch.url) + ".download";
    const bool stored = writeFile(unchecked, bytes);
    auto bundle = accepted(fetch, stored ? Bundle::fromFile(unchecked) : Bundle::fromBytes(bytes));
    if (bundle && stored) {
        // Drops the older versions. The download lies beside that folder, not in it, and so is
        // still there to be moved.
        BundleCache::remove(fetch.url);
        moveFile(unchecked, fileOf(fetch.url, fetch.version));
    }
    // Clears away a refused or half-written download.
    removeFile(unchecked);
    return bundle;
}

}  // namespace

bool BundleCache::has(const std::string& url, const std::string& version) {
    // Looks only for the file, so run may still turn it down and download.
    return fileExists(fileOf(url, version));
}

void BundleCache::remove(const std::string& url) {
    removeFile(folderOf(url));
}

Routine BundleFetch::run() {
    bundle = fromCache(*this);
    if (bundle) co_return;

    const Transfer transfer({.url = url, .timeout = 120s, .maxReplyBytes = Bundle::MaxBytes});
    while (!transfer.done()) {
        // Not called once the transfer is done, so a last report of 1 is not certain.
        if (onProgress) onProgress(transfer.progress());
        co_await nextFrame();
    }
    constexpr int Ok = 200;
    if (!transfer.networkError() && transfer.status() == Ok) bundle = checkAndCache(*this, transfer.body());
    if (!bundle) Log::warning("No usable bundle at {} (status {}) {}", url, transfer.status(), transfer.error());
}

}  // namespace platform

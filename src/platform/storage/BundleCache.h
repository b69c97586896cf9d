#pragma once

#include <functional>

#include "platform/scene/Routine.h"
#include "platform/storage/Bundle.h"

namespace platform {

/// Downloaded bundles in the data folder, by address and version. A version is the bundle's hash128; any text that is
/// none, the empty one too, stands for the all-zero version, which is not checked.
namespace BundleCache {

bool has(const std::string& url, const std::string& version);
/// Removes every version of the address.
void remove(const std::string& url);

}  // namespace BundleCache

/// Gets a bundle from the cache, or downloads, checks and caches it: fill it in, then `co_await fetch.run()`.
struct BundleFetch {
    std::string url;
    std::string version;
    /// A bundle that this refuses counts as a failed download and is not cached.
    std::function<bool(const Bundle&)> accept;
    /// Called every frame of a download, with 0 to 1.
    std::function<void(float)> onProgress;
    /// The outcome; none when it failed.
    std::shared_ptr<Bundle> bundle;

    Routine run();
};

}  // namespace platform

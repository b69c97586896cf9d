#pragma once

#include <memory>

#include "core/base/Runtime.h"

namespace zephrun {

/// Base of whoever wants a request's outcome. The request shares it until then; a record that receives its own
/// picture passes `shared_from_this()`.
class HttpRequestCallback : public std::enable_shared_from_this<HttpRequestCallback> {
public:
    virtual ~HttpRequestCallback() = default;

    virtual void ImageDownloaded(Sprite /*picture*/) {}
    virtual void ImageDownloadFailed() {}
    /// A leaderboard's reply, or {"Result":"Error"}.
    virtual void ResponceCallBack(const Json& /*reply*/) {}
};

using Receiver = std::shared_ptr<HttpRequestCallback>;

}  // namespace zephrun

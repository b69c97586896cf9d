#pragma once

#include "backend/requests/ExtraData.h"
#include "backend/requests/HTTP_STATE.h"
#include "backend/requests/HttpRequestCallback.h"

namespace zephrun {

/// A request exactly as it was sent, kept for Retry.
struct FAILED_REQUEST_DATA {
    std::string url;
    /// Empty for a GET.
    std::string jsonString;
    HTTP_STATE httpState = HTTP_STATE::NONE;
    Receiver callback;
    ExtraData extraData;
};

}  // namespace zephrun

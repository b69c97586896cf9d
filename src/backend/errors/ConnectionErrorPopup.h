#pragma once

#include <functional>
#include <optional>

#include "backend/errors/CONNECTION_ERROR_TYPE.h"
#include "backend/errors/FAILED_ASSET_BUNDLE_DATA.h"
#include "backend/errors/FAILED_REQUEST_DATA.h"
#include "core/base/Singleton.h"

namespace zephrun {

/// Holds the game after a failure, until Retry does again all that failed.
class ConnectionErrorPopup : public Singleton<ConnectionErrorPopup> {
public:
    CONNECTION_ERROR_TYPE type = CONNECTION_ERROR_TYPE::NETWOEK_ERROR;
    Ref<Object> popUP;
    Ref<Text> TitleText, MessegeText, OkText;
    Ref<Graphic> background;

    /// Set before the popup is opened for a guest's start, or a token refresh, without network.
    static inline bool hasDoneduringGuestLogin = false;
    static inline bool HappenedDuringRefresh = false;
    /// Likewise, when the push service cannot be reached.
    static inline bool happenedDuringPushStart = false;

    /// Showing adds the records to what Retry will do.
    void enablePopUP(bool enable, CONNECTION_ERROR_TYPE errorType, std::optional<FAILED_REQUEST_DATA> request = {},
                     std::optional<FAILED_ASSET_BUNDLE_DATA> level = {});
    bool isShown() const { return popUP && popUP->activeSelf(); }
    /// Retry.
    void OkPressed();

private:
    Routine resend();

    /// Oldest first.
    std::vector<FAILED_REQUEST_DATA> failedRequestData;
    std::optional<FAILED_ASSET_BUNDLE_DATA> failedAssetBundleData;
};

}  // namespace zephrun

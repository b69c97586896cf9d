#pragma once

#include "core/base/Singleton.h"

namespace zephrun {

class FristLoginMenu;

/// Leads from the logo to the start of push messaging, whose token then sends the start-up request.
class LoadingGame : public Singleton<LoadingGame> {
public:
    /// Holds the progress bar.
    Ref<Object> loadingObject;
    /// The bar's fill.
    Ref<Image> image;
    Ref<FristLoginMenu> firstLoginMenu;
    Ref<Image> BgImage;
    Ref<Text> userIdText;

    void CustomStart();
    /// Chooses between the first-login menu, a token refresh and going straight on.
    void firstCheck();
    void facebookLoginFailed(bool facebookRefreshFailed);
    void setLoadingValue(float value);

protected:
    void onStart() override;
};

}  // namespace zephrun

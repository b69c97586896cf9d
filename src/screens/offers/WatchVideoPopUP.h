#pragma once

#include "screens/common/MessagePage.h"
#include "screens/offers/WATCH_VIDEO_TYPE.h"

namespace zephrun {

/// Offers one video: for coins or energy in the village, or for more seconds when an attack's time is up.
class WatchVideoPopUP : public Closable<WatchVideoPopUP, MessagePage> {
public:
    static inline WATCH_VIDEO_TYPE type = WATCH_VIDEO_TYPE::ENERGY;

    Ref<Text> watchTxt, noText;
    Ref<Object> timeObject, coinObject, EnergyObject;

    static void openWatchVideoPopup(WATCH_VIDEO_TYPE offer);
    void watchClicked();
    void NoClicked();
    void close() override { NoClicked(); }

protected:
    void onShow() override;
};

}  // namespace zephrun

#pragma once

#include "screens/common/PopupPage.h"

namespace zephrun {

class VillageNewsEmptyItem;
class VillageNewsItemUIHandler;

/// The attack log: who hit the village, and the way to revenge.
class VillageNewsHandler : public Closable<VillageNewsHandler> {
public:
    std::vector<Ref<VillageNewsItemUIHandler>> revengeLogs;
    Ref<Text> titleText;
    Ref<VillageNewsEmptyItem> villageNewsEmptyItem;

    void close() override { hide(); }

protected:
    void onShow() override;
    void onHide() override;

private:
    void setData();
};

}  // namespace zephrun

#pragma once

#include "core/base/Singleton.h"
#include "screens/common/Overlay.h"
#include "screens/gifts/GiftsRecievedData.h"

namespace zephrun {

/// Rewards the player for a friend who came in through an invitation. Collect is the only way out.
class InviteAcceptedPopUpHandler : public Singleton<InviteAcceptedPopUpHandler>, public Overlay {
public:
    static inline bool isInviteRewardToCollect = false;

    Ref<Object> popUP;
    Ref<Text> TitleText, OkText, NameText, rewardText;
    Ref<Image> profilePicImage;
    Ref<TweenAnimation> popupAnimation;

    void enablePopUP(bool enable, const GiftsRecievedData* gift);
    void okClicked();

private:
    void fill(const GiftsRecievedData& gift);

    std::optional<GiftsRecievedData> data;
};

}  // namespace zephrun

#pragma once

#include <memory>
#include "core/base/Singleton.h"

namespace zephrun {

class GiftsRecievedData;
class ImageDownloadCallback;
class ParticleSystemPlayer;

/// Rewards the player for a friend who came in through an invitation. Collect is the only way out.
class InviteAcceptedPopUpHandler : public Singleton<InviteAcceptedPopUpHandler> {
public:
    static inline bool isInviteRewardToCollect = false;

    Ref<Object> popUP;
    Ref<Text> TitleText, OkText, NameText, rewardText;
    Ref<Backdrop> blackBg;
    Ref<Image> profilePicImage;
    Ref<ParticleSystemPlayer> confettiParticles;
    Ref<TweenAnimation> popupAnimation;

    void enablePopUP(bool enable, const GiftsRecievedData* gift);
    void okClicked();

private:
    void fill(const GiftsRecievedData& gift);

    std::shared_ptr<GiftsRecievedData> data;
    std::shared_ptr<ImageDownloadCallback> imageDownloadCallback;
};

}  // namespace zephrun

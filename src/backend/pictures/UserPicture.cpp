#include "backend/pictures/UserPicture.h"

#include "backend/pictures/ImageDownloadCallback.h"
#include "backend/requests/HttpRequestHandler.h"
#include "core/records/PlayerProfile.h"
#include "platform/ui/Image.h"
#include "village/levels/LoadAllAssets.h"

namespace zephrun {

namespace {

/// Stands beside an image, and says whose picture it was last asked to show.
struct PictureOwner : Component {
    int64_t userId = 0;
};

/// A late download must not land on a row that has gone to somebody else.
class OwnedImageCallback : public ImageDownloadCallback {
public:
    using ImageDownloadCallback::ImageDownloadCallback;

protected:
    void show(Sprite picture) override {
        if (img && img->object().get<PictureOwner>()->userId == userId) ImageDownloadCallback::show(std::move(picture));
    }
};

}  // namespace

void showUserPicture(Image& image, int64_t userId, AVTAR_ID avatar, const std::string& picUrl) {
    auto* owner = image.object().get<PictureOwner>();
    (owner ? *owner : image.object().add<PictureOwner>()).userId = userId;

    image.sprite = PlayerProfile::getProfileImage(userId, avatar);
    if (image.sprite) return;
    image.sprite = LoadAllAssets::DefaultProfileImage();
    if (picUrl.empty()) return;
    HttpRequestHandler::Instance().addHttpRequest(HTTP_STATE::DOWNLOAD_FRIENDS_IMAGE,
                                                  std::make_shared<OwnedImageCallback>(image, userId), picUrl);
}

}  // namespace zephrun

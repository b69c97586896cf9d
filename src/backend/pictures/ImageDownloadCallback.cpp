/*
 * Shows a downloaded picture and caches it under the user's id, or falls back to the default
 * picture.
 */
#include "backend/pictures/ImageDownloadCallback.h"

#include "core/records/PlayerProfile.h"
#include "platform/ui/Image.h"
#include "village/levels/LoadAllAssets.h"

namespace zephrun {

// An empty picture counts as a failure. A real one is cached even if the image is gone.
void ImageDownloadCallback::ImageDownloaded(Sprite picture) {
    if (!picture) return ImageDownloadFailed();
    show(picture);
    PlayerProfile::addProfileImage(std::move(picture), userId);
}

void ImageDownloadCallback::ImageDownloadFailed() {
    show(LoadAllAssets::DefaultProfileImage());
}

void ImageDownloadCallback::show(Sprite picture) {
    if (img) img->sprite = std::move(picture);
}

}  // namespace zephrun

#pragma once

#include "backend/requests/HttpRequestCallback.h"

namespace zephrun {

/// Shows a user's downloaded picture in one image, and caches it.
class ImageDownloadCallback : public HttpRequestCallback {
public:
    ImageDownloadCallback(Ref<Image> img, int64_t userId) : img(std::move(img)), userId(userId) {}

    void ImageDownloaded(Sprite picture) override;
    void ImageDownloadFailed() override;

protected:
    virtual void show(Sprite picture);

    Ref<Image> img;
    int64_t userId;
};

}  // namespace zephrun

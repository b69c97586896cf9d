#pragma once

#include "core/base/Runtime.h"
#include "core/records/AVTAR_ID.h"

namespace zephrun {

/// Shows a user's avatar or cached picture; or else the default picture until theirs has been downloaded.
/// The image may be given to another user, or destroyed, while the download runs.
void showUserPicture(Image& image, int64_t userId, AVTAR_ID avatar, const std::string& picUrl);

}  // namespace zephrun

#pragma once

#include "core/base/Runtime.h"
#include "core/records/AVTAR_ID.h"

namespace zephrun {

/// One gift that waits to be collected, and who sent it.
class GiftsRecievedData {
public:
    /// Also marks the gift's tab as unseen.
    void setJson(const Json& gift);

    int64_t UserID() const { return userID; }
    const std::string& FbId() const { return fbId; }
    const std::string& UserName() const { return userName; }
    AVTAR_ID Avtar() const { return avtar; }
    const std::string& PicUrl() const { return picUrl; }
    /// One of the kinds of GiftsSentData.
    int GiftId() const { return giftId; }
    /// The back end's id, by which it is collected.
    int GiftAutoId() const { return giftAutoId; }

private:
    int64_t userID = 0;
    std::string fbId;
    std::string userName;
    AVTAR_ID avtar{};
    int giftId = 0;
    std::string picUrl;
    int giftAutoId = 0;
};

}  // namespace zephrun

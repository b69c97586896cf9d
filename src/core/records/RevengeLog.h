#pragma once

#include <cstdint>
#include <string>

#include "core/records/AVTAR_ID.h"

namespace zephrun {

/// One attack on the player's village. The attack log and the row that shows it share the record.
class RevengeLog {
public:
    RevengeLog(int64_t userId, std::string userName, std::string picUrl, std::string coins, bool isRaid, int64_t time,
               AVTAR_ID avatar, bool isDeviceTime)
        : userId(userId),
          userName(std::move(userName)),
          picUrl(std::move(picUrl)),
          CoinsLooted(std::move(coins)),
          isRaid(isRaid),
          avrtarId(avatar),
          time(time),
          isdeviceTimeAdded(isDeviceTime) {}

    int64_t UserId() const { return userId; }
    const std::string& UserName() const { return userName; }
    const std::string& PicUrl() const { return picUrl; }
    /// As it is shown: "1,250".
    const std::string& Coins() const { return CoinsLooted; }
    void setCoins(std::string coins) { CoinsLooted = std::move(coins); }
    bool IsRaid() const { return isRaid; }
    void setIsRaid(bool value) { isRaid = value; }
    AVTAR_ID AvtarId() const { return avrtarId; }
    void setAvtarId(AVTAR_ID value) { avrtarId = value; }
    int64_t Time() const { return time; }
    void setTime(int64_t value) { time = value; }
    bool IsRevengeTaken() const { return isRevengeTaken; }
    void setIsRevengeTaken(bool value) { isRevengeTaken = value; }
    /// The time is one of the game clock, not one of the back end.
    bool isDeviceTimeAdded() const { return isdeviceTimeAdded; }
    void setIsDeviceTimeAdded(bool value) { isdeviceTimeAdded = value; }

private:
    int64_t userId;
    std::string userName;
    std::string picUrl;
    std::string CoinsLooted;
    bool isRaid;
    AVTAR_ID avrtarId;
    int64_t time;
    bool isRevengeTaken = false;
    bool isdeviceTimeAdded;
};

}  // namespace zephrun

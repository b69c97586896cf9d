#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include "screens/news/NOTIFICATION_TYPE.h"

namespace zephrun {

enum class AVTAR_ID;

/// The report of an attack, as a push message brought it. None of its texts can be trusted to be readable.
struct NOTIFICATIN_DATA {
    struct Village {
        int64_t ownerId;
        int level;
    };

    NOTIFICATION_TYPE notifcationType{};
    /// The placements after the attack: Base64 of a bzip2 stream, like `defenceData`.
    std::string profileJson;
    /// The attacker's.
    std::string userId, userName;
    std::string coinsStolen;
    std::string picUrl;
    std::string defenceData;
    AVTAR_ID avtarId{};
    /// The one that was attacked. Another opponent, or the next level, may have taken its place when the banner closes.
    std::optional<Village> village{};

    bool concerns(const auto& record) const {
        return !village || (village->ownerId == record.UserId() && village->level == record.CurrentXp());
    }

    NOTIFICATION_TYPE NotifcationType() const { return notifcationType; }
    const std::string& UserId() const { return userId; }
    const std::string& UserName() const { return userName; }
    const std::string& ProfileJson() const { return profileJson; }
    const std::string& CoinsStolen() const { return coinsStolen; }
    const std::string& PicUrl() const { return picUrl; }

    bool isRaid() const {
        return notifcationType == NOTIFICATION_TYPE::NOTIFICATION_RAIDED_OPP ||
               notifcationType == NOTIFICATION_TYPE::NOTIFICATION_RAIDED_USER;
    }
    bool isAboutOpponent() const { return notifcationType < NOTIFICATION_TYPE::NOTIFICATION_ATTACKED_USER; }
};

}  // namespace zephrun

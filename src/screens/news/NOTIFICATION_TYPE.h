#pragma once

namespace zephrun {

/// Whose village was hit, that of the opponent on screen or the player's, and how.
enum class NOTIFICATION_TYPE {
    NOTIFICATION_ATTACKED_OPP,
    NOTIFICATION_RAIDED_OPP,
    NOTIFICATION_ATTACKED_USER,
    NOTIFICATION_RAIDED_USER,
};

}  // namespace zephrun

#pragma once

#include "platform/storage/Preferences.h"

/// The switches of the settings page, which this device keeps under these keys.
namespace zephrun::StoredSwitch {

inline constexpr const char* Sound = "soundOn";
inline constexpr const char* Music = "musicOn";
inline constexpr const char* Vibration = "vibration";
inline constexpr const char* AttackNotices = "AttackNotifn";
inline constexpr const char* GeneralNotices = "GeneralNotifn";

/// On until the player turns it off.
inline bool isOn(const char* key) {
    return platform::Preferences::getInt(key, 1) == 1;
}

}  // namespace zephrun::StoredSwitch

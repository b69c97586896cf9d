#pragma once

#include <cstdint>

namespace zephrun {

/// The device's vibrator: on a desktop, a controller's rumble.
class Vibration {
public:
    /// Before each attack.
    static void resetVibrateNumber();
    static bool HasVibrator();
    static void Vibrate(int64_t milliseconds);
    /// Drops a request that follows the last one too closely.
    static void VibrateCustom(int64_t milliseconds);

private:
    static inline int64_t lastVibrat = -1;
    static inline bool HasVibratorStatic = false;
};

}  // namespace zephrun

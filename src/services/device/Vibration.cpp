/*
 * Passes vibration requests to the device and spaces out the custom ones.
 */
#include "services/device/Vibration.h"

#include "core/util/Util.h"
#include "platform/device/Device.h"

namespace zephrun {

void Vibration::resetVibrateNumber() {
    HasVibratorStatic = HasVibrator();
    lastVibrat = -1;
}

bool Vibration::HasVibrator() {
    return Device::canRumble();
}

void Vibration::Vibrate(int64_t milliseconds) {
    Device::rumble(std::chrono::milliseconds(milliseconds));
}

void Vibration::VibrateCustom(int64_t milliseconds) {
    constexpr int64_t SpacingMillis = 200;
    const int64_t now = Util::getCurrentMillis();
    // The gap counts from the last request that got through: of requests at 1,000, 1,150 and 1,210
    // milliseconds, the first and third pass.
    if (lastVibrat != -1 && now - lastVibrat < SpacingMillis) return;
    if (HasVibratorStatic) Vibrate(milliseconds);
    lastVibrat = now;
}

}  // namespace zephrun

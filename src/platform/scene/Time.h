#pragma once

#include <chrono>
#include <cstdint>

namespace platform {

/// A duration: `0.3s`, or `Seconds(value)` for a number.
using Seconds = std::chrono::duration<float>;
using namespace std::chrono_literals;

/// Game time. It moves in fixed frames, whatever the display does.
namespace Time {

inline constexpr float FrameSeconds = 1.0f / 60;

/// This frame's length in seconds, times the scale.
float delta();
/// The scaled seconds since the start.
double now();
/// The seconds since the start, whatever the scale.
double realNow();
int64_t frame();

/// 0 stops frame time, waits, delayed calls, contacts, tweens, animators and particles, but not steps or input.
void setScale(float scale);
float scale();

/// Begins the next frame. For the runtime.
void advance();

}  // namespace Time
}  // namespace platform

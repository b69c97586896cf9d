#pragma once

#include <vector>

/// The sound device. Until one is open the game is silent.
namespace platform::Audio {

/// False when there is none.
bool openDevice();
/// A device that only `mix` listens to.
bool openLoopback();
void close();

/// Holds all sound, for a minimised game.
void setSuspended(bool suspended);

inline constexpr int LoopbackRate = 44100;
/// The loopback device's next samples, in mono.
std::vector<float> mix(int samples);

}  // namespace platform::Audio

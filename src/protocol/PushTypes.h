#pragma once

/// The "type" of a push message.
namespace zephrun::PushTypes {

/// An attack on the opponent whom the player watches.
inline constexpr int AboutOpponent = 0;
/// An attack on the player.
inline constexpr int AboutPlayer = 1;
/// Inside "additionalData": a gift is waiting.
inline constexpr int GiftNotice = 100;

}  // namespace zephrun::PushTypes

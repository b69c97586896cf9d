#pragma once

#include "platform/draw/Color.h"
#include "platform/ui/Text.h"

namespace zephrun {

using namespace platform;

/// What a button's colour says: green goes on, blue is neutral, red closes, gold buys, grey is unavailable.
enum ButtonColor { Green, Blue, Red, Gold, Grey };

namespace Theme {

inline constexpr Color Ink = Color::hex(0x6b4226);
inline constexpr Color FaintInk = Color::hex(0x9c7854);
inline constexpr Color Outline = Color::hex(0x3d2414);
inline constexpr Color Highlight = Color::hex(0xffe14d);
inline constexpr Color Good = Color::hex(0x62cf3c);
inline constexpr Color Bad = Color::hex(0xe5483c);
inline constexpr Color Dim = Color::hex(0x0b1c52, 0.56f);
inline constexpr Gradient GoldText{Color::hex(0xfff6a8), Color::hex(0xffb62e)};

Font bodyFont();
Font headingFont();

}  // namespace Theme

/// The sorting orders of the screen canvases, from the bottom up.
namespace CanvasOrder {
inline constexpr int Hud = 10;
inline constexpr int Clouds = 20;
inline constexpr int Pages = 30;
inline constexpr int Banners = 40;
/// Reward, chest, level-up and invite popups.
inline constexpr int Overlays = 50;
inline constexpr int FlyingRewards = 60;
inline constexpr int FloatingTexts = 65;
inline constexpr int Tutorial = 70;
/// Request and download overlays.
inline constexpr int Busy = 80;
inline constexpr int ConnectionError = 90;
/// What a phone would draw above the game: sheets, videos, dialogs and toasts, from here upwards.
inline constexpr int System = 100;
}  // namespace CanvasOrder

}  // namespace zephrun

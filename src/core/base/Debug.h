#pragma once

#include <string_view>

#include "core/base/Runtime.h"

namespace zephrun {

/// The silent logger: diagnostics that are not worth a line in the player's log.
struct Debug {
    static void Log(std::string_view, const Tracked* = nullptr) {}
    static void LogWarning(std::string_view, const Tracked* = nullptr) {}
    static void LogError(std::string_view, const Tracked* = nullptr) {}
    static void DrawLine(Vec2, Vec2, Color = {}, Seconds = {}, bool = true) {}
    static void DrawRay(Vec2, Vec2, Color = {}, Seconds = {}, bool = true) {}
    static void Assert(bool) {}
    static void Break() {}
};

}  // namespace zephrun

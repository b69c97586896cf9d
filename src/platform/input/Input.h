#pragma once

#include <span>
#include <string>

#include "platform/scene/Geometry.h"

namespace platform {

struct Touch {
    enum class Phase { Began, Moved, Stationary, Ended };
    int finger;
    Vec2 position;
    Phase phase;
};

enum class Key { Back, Return, Backspace, Tab, R };

/// Something that the player did. Positions are screen points.
struct InputEvent {
    enum class Kind { Press, Move, Release, Wheel, Key, Text };
    static constexpr int Mouse = -1;

    Kind kind;
    Vec2 position{0};
    int finger = Mouse;
    float notches = 0;
    Key key = Key::Back;
    std::string text;
};

/// This frame's input. The pointer is the mouse or the first finger. Each edge is seen by exactly one frame:
/// a press and a release that arrive together are spread over two.
namespace Input {

Vec2 pointer();
bool pressed();
/// Also in the frame of the press, but not in that of the release.
bool held();
bool released();
/// Notches turned away from the player.
float wheel();

/// True when the last press came from a finger.
bool usesTouch();
std::span<const Touch> touches();

/// The key was struck in this frame. Escape is the back key.
bool struck(Key key);
/// Keeps the rest of the frame from seeing the key, as a dialog above the game does.
void consume(Key key);
const std::string& typed();

/// Queues an event for the coming frames.
void post(InputEvent event);
/// Takes the next frame's share of the queue. For the runtime.
void step();

}  // namespace Input
}  // namespace platform

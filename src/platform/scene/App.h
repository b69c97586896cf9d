#pragma once

#include <functional>

/// The running game as a whole.
namespace platform::App {

/// Runs one frame, all but the drawing.
void step();

/// Runs the call at the start of the next frame. Safe on any thread.
void post(std::function<void()> call);

/// Tells every live component that the game went to the background or came back. Repeats are ignored.
void setPaused(bool paused);
bool isPaused();

/// Ends the game after this frame.
void quit();
bool hasQuit();
/// What the window's close button does: asks the hook, and quits unless it refuses.
void requestQuit();
/// The hook may refuse, put its affairs in order and call quit later. An empty hook agrees.
void setQuitHook(std::function<bool()> hook);

/// Destroys every object and drops all that is pending.
void shutDown();

}  // namespace platform::App

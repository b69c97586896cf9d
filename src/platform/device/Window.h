#pragma once

#include <memory>
#include <string>

#include "platform/draw/Picture.h"

namespace platform {

/// The game's window: it draws the scene, and turns what the player does into input.
class Window {
public:
    enum class Mode {
        Windowed,
        Fullscreen,
        /// Needs no display; for screenshots.
        Offscreen
    };

    /// Throws with a line for the player when there is no display.
    Window(const std::string& title, Mode mode);
    ~Window();

    void setIcon(const Picture& picture);

    /// Runs fixed frames, and draws them, until the game quits.
    void run();
    /// Draws the scene as it stands into a PNG file.
    bool screenshot(const std::string& path);

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace platform

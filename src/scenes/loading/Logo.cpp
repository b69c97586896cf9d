/*
 * Stacks a sky, a glow, a tornado and the name, and plays one clip that brings in the last two and
 * calls `completed` at 0.9 seconds.
 */
#include "platform/motion/Animator.h"
#include "scenes/loading/SplashScene.h"
#include "widgets/Widgets.h"

namespace zephrun {

Object& buildLogo(Object& parent, std::function<void()> completed) {
    Object& logo = box(parent, "Logo");
    auto& sky = logo.add<Backdrop>(Color::hex(0x3fa9f0));
    Image& glow = picture(logo, "ui/glow", at({0, 20}, {1100, 1100}));
    glow.color = Colors::White.withAlpha(0.55f);
    Object& tornado = picture(logo, "ui/logo-tornado", at({0, 100}, {280, 280})).object();
    // The name stays at scale 0 until 0.25 seconds, swells to 1.15 at 0.5 and settles at 1 at
    // 0.65, just after the tornado has come to rest.
    Object& word = picture(logo, "ui/logo", at({0, -110}, {640, 200})).object();
    // Taps pass through the sky to what lies behind.
    sky.blocksPointer = false;

    // The tornado blows in from the left and leaves the name in its wake.
    logo.add<Animator>().play(Clip(0.9s)
                                  .position(tornado, {{0s, {-900, -60}}, {0.35s, {70, 70}}, {0.55s, {0, 100}}})
                                  .rotation(tornado, {{0s, -30}, {0.35s, 16}, {0.55s, -8}, {0.75s, 4}, {0.9s, 0}})
                                  .scale(word, {{0s, 0}, {0.25s, 0}, {0.5s, 1.15f}, {0.65s, 1}})
                                  .event(0.9s, std::move(completed)));
    return logo;
}

}  // namespace zephrun

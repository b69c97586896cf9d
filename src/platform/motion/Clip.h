#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/draw/Drawable.h"

namespace platform {

/// A value at a moment of a clip.
template <class T>
struct Keyframe {
    Seconds time;
    T value;
};
template <class T>
using Keyframes = std::vector<Keyframe<T>>;

/// A piece of animation for an Animator. Values ease from key to key; when the first key comes later than 0,
/// the track starts from whatever the value is.
///
///     Clip(0.5s).scale(lid, {{0s, 1}, {0.2s, 1.3f}, {0.5s, 1}}).event(0.5s, [&box] { box.opened(); })
class Clip {
public:
    explicit Clip(Seconds length = 0s) : length_(length.count()) {}

    Clip& loop();
    /// What plays when this one has ended.
    Clip& then(Clip next);

    /// The anchored position, which outside the interface is the local position.
    Clip& position(Object& target, Keyframes<Vec2> keys);
    Clip& scale(Object& target, Keyframes<float> keys);
    Clip& squash(Object& target, Keyframes<Vec2> scales);
    Clip& rotation(Object& target, Keyframes<float> degrees);
    Clip& color(Graphic& target, Keyframes<Color> keys);
    Clip& alpha(Graphic& target, Keyframes<float> keys);
    /// Pictures spread evenly over the clip.
    Clip& frames(SpriteGraphic& target, std::vector<Sprite> pictures);
    /// Anything else: called every frame with the progress from 0 to 1.
    Clip& track(std::function<void(float progress)> apply);

    Clip& picture(SpriteGraphic& target, Sprite picture, Seconds at = 0s);
    Clip& show(Object& target, bool shown, Seconds at = 0s);
    /// Called when the clip passes that moment, in every round, drawn or not.
    Clip& event(Seconds at, std::function<void()> call);

private:
    friend class Animator;

    struct Cue {
        float time;
        std::function<void()> call;
    };

    float length_;
    bool loops_ = false;
    std::vector<std::function<void(float time, bool starting)>> tracks_;
    std::vector<Cue> cues_;
    std::shared_ptr<Clip> next_;
};

}  // namespace platform

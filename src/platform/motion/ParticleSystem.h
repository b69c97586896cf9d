#pragma once

#include <vector>

#include "platform/draw/Drawable.h"

namespace platform {

/// Each particle draws its own value from the range.
struct Range {
    constexpr Range(float value = 0) : min(value), max(value) {}
    constexpr Range(float from, float to) : min(from), max(to) {}
    float min, max;
};

/// Lengths are in the object's units: world units, or interface units under a canvas.
struct ParticleSettings {
    /// Each particle takes one of the pictures and one of the colours (white when there are none).
    std::vector<Sprite> pictures;
    std::vector<Color> colors;
    /// Particles a second while it plays.
    float rate = 0;
    /// Particles at the start of each round.
    int burst = 0;
    /// The length of a round.
    Seconds duration = 1s;
    bool loop = false;
    bool playOnEnable = false;
    /// Starts as if it had been playing for a lifetime, as weather should.
    bool prewarm = false;
    /// Particles stay where they were born when the object moves on.
    bool worldSpace = false;
    /// With `worldSpace`: a particle that the `area` leaves behind comes in again on its other side.
    bool wraps = false;

    /// Half the width and height of the box in which they are born.
    Vec2 area{0};
    Range lifetime = 1;
    Range speed = 0;
    /// Degrees anticlockwise from +x.
    Range direction{0, 360};
    /// Scales the upward share of the speed; 0.5 spreads them over isometric ground.
    float flatten = 1;
    Vec2 gravity{0};
    /// The share of its speed that a particle loses in a second.
    float drag = 0;
    /// How far it swings from side to side, and how many times a second.
    float sway = 0;
    float swayRate = 1;

    /// The picture's width.
    Range size = 1;
    /// The size at the end of its life, as a multiple.
    float endScale = 1;
    Range rotation = 0;
    /// Degrees a second.
    Range spin = 0;
    /// Shares of the lifetime.
    float fadeIn = 0;
    float fadeOut = 0.3f;
    int maxParticles = 128;
};

/// Many short-lived pictures. The graphic's colour tints them all; hiding the object clears them.
class ParticleSystem : public Graphic {
public:
    explicit ParticleSystem(ParticleSettings particleSettings = {}) : settings(std::move(particleSettings)) {}

    ParticleSettings settings;

    /// Starts a round now; particles in the air stay. Does nothing on an inactive object.
    void play();
    /// Ends the emission; those in the air live on.
    void stop() { emitting_ = false; }
    void clear() { particles_.clear(); }
    void emit(int count);
    /// Emitting, or particles are left.
    bool isPlaying() const { return emitting_ || !particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }

    void draw(Painter& painter) override;
    bool mayShowIn(const Rect& view) const override;

    /// Moves every system on by a frame. For the runtime.
    static void stepAll();

protected:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;

private:
    struct Particle {
        Vec2 position, velocity;
        float age, lifetime, size, rotation, spin, phase;
        Color color;
        size_t picture;
    };

    void step(float delta);
    void wrapAround();

    std::vector<Particle> particles_;
    bool emitting_ = false;
    float roundTime_ = 0;
    float owed_ = 0;
};

}  // namespace platform

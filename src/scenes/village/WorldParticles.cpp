/*
 * Builds ready-made settings for the particle effects used around the map, and attaches a particle
 * system to an object. Each call returns a fresh value, so a caller may change its copy before
 * handing it to addParticles. Fire and smoke loop and start when enabled, while the other effects
 * release a short burst and end. Directions are angles in which 90 points up, and a negative
 * vertical gravity pulls down.
 */
#include "scenes/village/WorldParticles.h"

#include "core/base/LayerConstants.h"

namespace zephrun {

ParticleSettings Particles::fire() {
    return {.pictures = {sprite("fx/fire")},
            .rate = 9,
            .loop = true,
            .playOnEnable = true,
            .area = {0.2f, 0.1f},
            .lifetime = {0.5f, 0.8f},
            .speed = {0.5f, 1},
            .direction = {80, 100},
            .size = {0.5f, 0.8f},
            .endScale = 0.4f,
            .fadeIn = 0.15f,
            .maxParticles = 12};
}

// The range 68 to 92 centres on 80, so the plume leans a little to one side of straight up.
// Growing to 2.4 times the size while the long fade-out runs makes each cloud thin away instead of
// vanishing.
ParticleSettings Particles::smoke() {
    return {.pictures = {sprite("fx/smoke")},
            .colors = {Color::hex(0x4b4650, 0.75f), Color::hex(0x6f6a72, 0.7f)},
            .rate = 3,
            .loop = true,
            .playOnEnable = true,
            .worldSpace = true,
            .area = {0.3f, 0.15f},
            .lifetime = {1.6f, 2.4f},
            .speed = {0.9f, 1.4f},
            .direction = {68, 92},
            .sway = 0.12f,
            .swayRate = 0.5f,
            .size = {0.55f, 0.85f},
            .endScale = 2.4f,
            .rotation = {0, 360},
            .spin = {-30, 30},
            .fadeIn = 0.12f,
            .fadeOut = 0.65f,
            .maxParticles = 28};
}

// The caller gives the area, so the same sparks fit emitters of different sizes. The fan from 10
// to 170 keeps every spark starting above the horizontal, and gravity then bends it down.
ParticleSettings Particles::sparks(Vec2 area) {
    return {.pictures = {sprite("fx/spark"), sprite("fx/star")},
            .colors = {Color::hex(0xfff3a0), Color::hex(0xffc22e), Colors::White},
            .rate = 60,
            .burst = 6,
            .duration = 0.15s,
            .area = area,
            .lifetime = {0.2f, 0.35f},
            .speed = {4, 8},
            .direction = {10, 170},
            .gravity = {0, -14},
            .size = {0.3f, 0.6f},
            .endScale = 0.3f,
            .rotation = {0, 360},
            .maxParticles = 24};
}

// No direction is set here. The flattening of 0.5 squashes the spread into a ring that looks laid
// on the ground, and the slight upward gravity lets the dust rise as the drag slows it.
ParticleSettings Particles::puff() {
    return {.pictures = {sprite("fx/puff")},
            .colors = {Colors::White, Color::hex(0xf1e6d2)},
            .burst = 14,
            .duration = 0.05s,
            .worldSpace = true,
            .area = {0.6f, 0.3f},
            .lifetime = {0.45f, 0.8f},
            .speed = {3, 6},
            .flatten = 0.5f,
            .gravity = {0, 1.5f},
            .drag = 4,
            .size = {0.8f, 1.3f},
            .endScale = 1.6f,
            .rotation = {0, 360},
            .spin = {-60, 60},
            .fadeOut = 0.6f};
}

// The limit of 360 leaves room for 25 whole bursts of 14 (350 particles) alive at once in one
// system.
ParticleSettings Particles::twinkles() {
    return {.pictures = {sprite("fx/star")},
            .colors = {Colors::White, Color::hex(0xffe96b)},
            .burst = 14,
            .duration = 0.05s,
            .worldSpace = true,
            .area = {0.8f, 0.4f},
            .lifetime = {0.5f, 0.9f},
            .speed = {3, 7},
            .direction = {15, 165},
            .gravity = {0, -6},
            .drag = 2,
            .size = {0.35f, 0.7f},
            .endScale = 0.3f,
            .spin = {-240, 240},
            .maxParticles = 360};
}

// The explosion picture is listed twice beside one puff, so an even pick takes it two times out of
// three. Repeating an entry is how a picture is given more weight.
ParticleSettings Particles::explosion() {
    return {.pictures = {sprite("fx/explosion"), sprite("fx/explosion"), sprite("fx/puff")},
            .colors = {Colors::White, Color::hex(0xffc880)},
            .burst = 12,
            .duration = 0.05s,
            .worldSpace = true,
            .area = {0.4f, 0.3f},
            .lifetime = {0.35f, 0.65f},
            .speed = {2, 7},
            .flatten = 0.7f,
            .gravity = {0, 5},
            .drag = 5,
            .size = {1, 1.8f},
            .endScale = 1.7f,
            .rotation = {0, 360},
            .fadeOut = 0.5f,
            .maxParticles = 24};
}

// The system sits on a new child, so its position can change without moving the parent. The result
// is a reference to a component of that child and must not be used after the child is gone.
ParticleSystem& addParticles(Object& parent, std::string name, ParticleSettings settings, Vec2 position) {
    Object& object = parent.addChild(std::move(name));
    object.setLocalPosition(position);
    auto& particles = object.add<ParticleSystem>(std::move(settings));
    // Set before the reference is returned, so a caller can still choose another layer afterwards.
    particles.sortingLayer = LayerConstants::Layer_Sky;
    return particles;
}

}  // namespace zephrun

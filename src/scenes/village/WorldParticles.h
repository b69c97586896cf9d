#pragma once

#include "core/base/Runtime.h"
#include "platform/motion/ParticleSystem.h"

namespace zephrun {

/// The particles that several things on the map share.
namespace Particles {

ParticleSettings fire();
/// A plume that keeps rising.
ParticleSettings smoke();
ParticleSettings sparks(Vec2 area);
/// A ring of dust along the ground.
ParticleSettings puff();
ParticleSettings twinkles();
ParticleSettings explosion();

}  // namespace Particles

/// Particles on a child of their own, above everything unless they are sorted later.
ParticleSystem& addParticles(Object& parent, std::string name, ParticleSettings settings, Vec2 position = Vec2(0));

}  // namespace zephrun

/*
 * Simulates particles held in one vector. play() opens a round and notes its burst as owed; each
 * frame stepAll() has step() move the living, remove the expired and, while emitting_ is set, turn
 * rate and bursts into births through emit(). Random traits are picked once at birth, and draw()
 * works out fading, sway and size from the particle's age without storing anything.
 */
#include "platform/motion/ParticleSystem.h"

#include "platform/data/Random.h"
#include "platform/draw/Painter.h"
#include "platform/scene/Roster.h"

namespace platform {

namespace {

Roster<ParticleSystem> systems;

float pick(Range range) {
    return range.min == range.max ? range.min : Random::real(range.min, range.max);
}

size_t pickIndex(size_t count) {
    return Random::integer(0, static_cast<int>(count));
}

}  // namespace

void ParticleSystem::onCreate() {
    systems.add(*this);
}

void ParticleSystem::onEnable() {
    if (settings.playOnEnable) play();
}

void ParticleSystem::onDisable() {
    stop();
    clear();
}

void ParticleSystem::play() {
    if (!isLive()) return;
    emitting_ = true;
    roundTime_ = 0;
    // The first particles wait for the frame's step, by when the caller has put the object in its place.
    owed_ = static_cast<float>(settings.burst);
    if (!settings.prewarm || !particles_.empty()) return;
    constexpr float Stride = 0.1f;
    // Runs enough steps to cover the longest lifetime, about twenty for 2 seconds. These births
    // happen at once, so with worldSpace the object must already be in its place.
    for (float time = 0; time < settings.lifetime.max; time += Stride) step(Stride);
}

void ParticleSystem::emit(int count) {
    // In world space the position is fixed at birth; otherwise it stays relative and draw()
    // applies the object's transform. The velocity is not turned by the object in the first case.
    const Affine birthplace = settings.worldSpace ? object().world() : Affine{};
    particles_.reserve(settings.maxParticles);
    // Births beyond the limit are dropped rather than postponed, as step() has already taken them
    // off owed_.
    for (; count > 0 && particleCount() < settings.maxParticles; --count) {
        const Vec2 spot = settings.area * Vec2{Random::real(-1, 1), Random::real(-1, 1)};
        const Vec2 way = directionOf(pick(settings.direction)) * Vec2(1, settings.flatten);
        particles_.push_back(
            {.position = birthplace * spot,
             .velocity = way * pick(settings.speed),
             .age = 0,
             .lifetime = pick(settings.lifetime),
             .size = pick(settings.size),
             .rotation = pick(settings.rotation),
             .spin = pick(settings.spin),
             .phase = Random::real(0, 2 * Pi),
             .color = settings.colors.empty() ? Colors::White : settings.colors[pickIndex(settings.colors.size())],
             .picture = pickIndex(settings.pictures.size())});
    }
}

void ParticleSystem::step(float delta) {
    // A drag of 2 over 0.1 seconds keeps 0.8 of the speed. The floor at 0 stops a long frame from
    // reversing the motion.
    const float kept = std::max(0.0f, 1 - settings.drag * delta);
    for (Particle& particle : particles_) {
        particle.age += delta;
        particle.velocity = particle.velocity * kept + settings.gravity * delta;
        particle.position += particle.velocity * delta;
        particle.rotation += particle.spin * delta;
    }
    // Removing the expired before emitting frees their places under maxParticles.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (settings.wraps) wrapAround();
    if (!emitting_) return;

    owed_ += settings.rate * delta;
    const int due = static_cast<int>(owed_);
    // The fraction carries over: a rate of 30 with steps of 0.02 owes 0.6, then 1.2, which yields
    // one particle and leaves 0.2.
    owed_ -= static_cast<float>(due);
    if (due > 0) emit(due);
    roundTime_ += delta;
    if (roundTime_ < settings.duration.count()) return;
    roundTime_ = 0;
    emitting_ = settings.loop;
    // Paid in the next step if the system loops. Otherwise emission has ended, and play() sets
    // owed_ afresh.
    owed_ += static_cast<float>(settings.burst);
}

void ParticleSystem::wrapAround() {
    const Vec2 corner = object().position() - settings.area;
    for (Particle& particle : particles_) {
        // With the object at x = 10 and an area of 5, the box runs from 5 to 15, and a particle at
        // 4 comes in at 14. Both parts of the area must be above 0, since they are divided by.
        particle.position = corner + glm::mod(particle.position - corner, 2.0f * settings.area);
    }
}

void ParticleSystem::stepAll() {
    if (Time::delta() == 0) return;
    systems.forEach([](ParticleSystem& system) {
        if (system.isPlaying() && system.isLive()) system.step(Time::delta());
    });
}

bool ParticleSystem::mayShowIn(const Rect&) const {
    // No bounds are kept, so the view is ignored and any living particle counts as possibly
    // visible.
    return !particles_.empty();
}

void ParticleSystem::draw(Painter& painter) {
    const Affine space = settings.worldSpace ? Affine{} : object().world();
    for (const Particle& particle : particles_) {
        // The settings can change after a birth, so the stored index is checked against the
        // present list.
        if (particle.picture >= settings.pictures.size() || !settings.pictures[particle.picture]) continue;
        const Picture& picture = *settings.pictures[particle.picture];
        const float life = particle.age / particle.lifetime;
        Color tint = particle.color * color;
        if (life < settings.fadeIn) tint.a *= life / settings.fadeIn;
        // With a fadeOut of 0.3, a life of 0.85 halves the alpha. A share of 0 never reaches its
        // division, as life stays from 0 to below 1.
        if (1 - life < settings.fadeOut) tint.a *= (1 - life) / settings.fadeOut;

        Vec2 position = particle.position;
        if (settings.sway != 0) {
            // Sway is added only to the drawn position, so it never feeds into the motion. The
            // random phase keeps particles from swinging in unison.
            position.x += settings.sway * std::sin(particle.phase + particle.age * settings.swayRate * 2 * Pi);
        }
        // Size is a width, so it is divided by the picture's: size 2, endScale 0.5 and a picture 4
        // wide give 0.375 at half life.
        const float scale = particle.size * glm::mix(1.0f, settings.endScale, life) / picture.size().x;
        painter.setTransform(space * Affine::of(position, particle.rotation, Vec2(scale)));
        painter.picture(picture, picture.rect(), tint);
    }
}

}  // namespace platform

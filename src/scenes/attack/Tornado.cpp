/*
 * Builds the tornado: a moving collider and a mover fed from the attack tuning, with particles, a
 * funnel, a turning arrow and a dotted practice course handed to the mover's fields. The order
 * matters, because the funnel works on particle systems that the particle step creates. Emitters,
 * arrow and course start hidden and wait to be switched on. The tornado itself is placed far to
 * the upper left of the home point, where its way in begins.
 */
#include "attack/tornado/TornadoFollower.h"
#include "attack/tornado/TornadoFunnel.h"
#include "attack/tornado/TornadoMover.h"
#include "core/base/LayerConstants.h"
#include "formats/AttackTuning.h"
#include "platform/draw/SpriteRenderer.h"
#include "platform/physics/Collider.h"
#include "scenes/attack/AttackScene.h"

namespace zephrun {

namespace {

/// The middle of every island, which is kept free.
constexpr Vec2 Home{0, 36.45f};

// Makes a looping emitter that starts when its object is switched on. The object is switched off
// before the particle system is added, because playOnEnable could otherwise start it during the
// build. Both flags are forced here, whatever the caller's settings say.
ParticleSystem& emitter(Object& parent, std::string name, ParticleSettings settings) {
    settings.loop = settings.playOnEnable = true;
    Object& object = parent.addChild(std::move(name));
    object.setActive(false);
    return object.add<ParticleSystem>(std::move(settings));
}

void addParticles(TornadoMover& tornado) {
    Object& root = tornado.object();
    const Sprite puff = sprite("fx/puff"), smoke = sprite("fx/smoke");
    // Particles in world space stay where they were emitted, so the smoke is left lying along the
    // path while the tornado moves on.
    tornado.trailParticle = emitter(root, "Trail",
                                    {.pictures = {smoke},
                                     .colors = {Color::hex(0xd9c7a3, 0.5f)},
                                     .rate = 26,
                                     .worldSpace = true,
                                     .area = {0.3f, 0.15f},
                                     .lifetime = {0.8f, 1.3f},
                                     .speed = {0.1f, 0.5f},
                                     .size = {0.8f, 1.2f},
                                     .endScale = 1.8f,
                                     .rotation = {0, 360},
                                     .fadeOut = 0.8f});
    // The puffs come as a burst of five, and as the emitter loops, the burst repeats for as long
    // as the fog is switched on.
    tornado.fogParticle = emitter(root, "Fog",
                                  {.pictures = {smoke},
                                   .colors = {Colors::White.withAlpha(0.4f)},
                                   .burst = 5,
                                   .lifetime = {0.5f, 0.8f},
                                   .speed = {3, 4.5f},
                                   .flatten = 0.45f,
                                   .drag = 0.9f,
                                   .size = {0.9f, 1.3f},
                                   .endScale = 1.9f,
                                   .rotation = {0, 360},
                                   .spin = {-120, 120},
                                   .fadeOut = 0.7f});
    tornado.particle2 = emitter(root, "Crown",
                                {.pictures = {smoke},
                                 .colors = {Colors::White.withAlpha(0.6f)},
                                 .rate = 22,
                                 .area = {1.3f, 0.3f},
                                 .lifetime = {0.5f, 0.9f},
                                 .flatten = 0.3f,
                                 .endScale = 1.4f,
                                 .rotation = {0, 360},
                                 .spin = {-160, -60},
                                 .fadeIn = 0.25f,
                                 .fadeOut = 0.6f});
    // Body and crown spin in the same sense, since both ranges are negative, but the body is
    // faster: 120 to 260 against 60 to 160. Its puffs shrink to 0.6 as they rise, while those of
    // the crown widen to 1.4.
    tornado.particle = emitter(root, "Body",
                               {.pictures = {puff, smoke},
                                .colors = {Colors::White.withAlpha(0.55f)},
                                .rate = 24,
                                .area = {0.55f, 0.12f},
                                .lifetime = {0.3f, 0.55f},
                                .flatten = 0.4f,
                                .gravity = {0, 2},
                                .endScale = 0.6f,
                                .rotation = {0, 360},
                                .spin = {-260, -120},
                                .fadeIn = 0.2f,
                                .fadeOut = 0.6f});
    tornado.blowingLeavesParticle = emitter(root, "Leaves",
                                            {.pictures = {sprite("fx/leaf")},
                                             .rate = 12,
                                             .worldSpace = true,
                                             .area = {0.8f, 0.4f},
                                             .lifetime = {1, 1.7f},
                                             .speed = {3, 7},
                                             .direction = {25, 155},
                                             .gravity = {0, -4},
                                             .drag = 0.8f,
                                             .sway = 0.3f,
                                             .size = {0.3f, 0.5f},
                                             .rotation = {0, 360},
                                             .spin = {-400, 400}});

    // The leaves chase the tornado from outside it, and so are thrown up in its wake.
    Object& leaves = tornado.blowingLeavesParticle->object();
    // Once detached, the leaves no longer move with the tornado, and the follower is what keeps
    // them near it.
    leaves.setParent(nullptr);
    auto& follower = leaves.add<TornadoFollower>();
    follower.parentToFollow = root;
    follower.speed = 6;

    // These renderer fields take the particle systems themselves. The remaining one,
    // particleRendere, is filled by addFunnel with the funnel.
    tornado.trailRendere = tornado.trailParticle;
    tornado.dustrenderer = tornado.fogParticle;
    tornado.particleRendere2 = tornado.particle2;
}

// Must run after addParticles, since it reads particle, particle2 and blowingLeavesParticle. The
// funnel sits on the body emitter's object, and so is switched on and off together with it.
void addFunnel(TornadoMover& tornado) {
    auto& funnel = tornado.particle->object().add<TornadoFunnel>();
    funnel.body = tornado.particle;
    funnel.crown = tornado.particle2->object();
    funnel.leaves = tornado.blowingLeavesParticle;
    funnel.solidBands = {sprite("tornado/band-1"), sprite("tornado/band-2")};
    funnel.looseBand = sprite("tornado/band-3");
    funnel.rim = sprite("tornado/rim");
    funnel.dust = sprite("tornado/dust");
    funnel.shadow = sprite("tornado/shadow");
    funnel.bolt = sprite("fx/bolt");
    funnel.flecks = {sprite("fx/leaf"), sprite("fx/plank"), sprite("fx/brick")};
    tornado.particleRendere = funnel;
}

void addTurningArrow(TornadoMover& tornado) {
    Object& ground = tornado.object().addChild("Ground");
    // The squash is on the parent, so that a rotation given to the arrow is applied before it and
    // the arrow still looks flat on the ground. A squash on the arrow itself would turn along with
    // it.
    ground.setScale({1, 0.5f});
    auto& arrow = ground.addChild("Turning arrow").add<SpriteRenderer>(sprite("tornado/arrow"));
    // The picture runs clockwise, which is the sense in which the tornado mirrors it.
    arrow.flipX = true;
    // Above the dots of the course, which are at 90.
    arrow.sortingOrder = 100;
    arrow.setEnabled(false);
    tornado.arrowSpriteRenderer = arrow;
    tornado.clockwiseColor = ClockwiseColor;
    tornado.anticlockwiseColor = AnticlockwiseColor;
}

/// Dots along the slalom that the tutorial's steering step makes the tornado take.
Object& course(const AttackTuning& tuning) {
    constexpr int Swings = 5, FramesPerDot = 6;
    // Radians turned in one frame. The swing is divided by it below, so the smallest turn in the
    // tuning must be above zero.
    const float turn = tuning.turn.min * TornadoMover::CourseTurnSeconds;
    // Rounded up, so that a swing covers at least its full angle. If a swing were 90 degrees and a
    // turn 0.05 radians, 1.571 / 0.05 = 31.4 would give 32 frames, and the five swings would take
    // 160 frames and leave 27 dots.
    const int framesPerSwing = static_cast<int>(std::ceil(TornadoMover::CourseSwingDegrees / DegreesPerRadian / turn));
    const Sprite dot = sprite("ui/circle");
    // It is not a child of the tornado, so the dots stay in place while the tornado moves along
    // them.
    Object& path = Object::create("Course");
    path.setActive(false);
    Vec2 point = Home;
    float heading = 0;
    for (int frame = 0; frame < Swings * framesPerSwing; ++frame) {
        // Swings 0, 2 and 4 turn one way, and the held swings 1 and 3 turn back by the same angle.
        // The heading therefore goes to and fro between 0 and minus one swing and does not wind up
        // into a circle.
        const bool held = frame / framesPerSwing % 2 == 1;
        heading += held ? turn : -turn;
        // The step comes from the mover's own stepAlong, because a copy of the formula here could
        // drift away from the real path.
        point += TornadoMover::stepAlong(heading) * tuning.step.min;
        // The check comes after the move, so that frames without a dot still advance the point.
        // The first dot lies one step away from Home.
        if (frame % FramesPerDot != 0) continue;
        auto& mark = path.addChild("Dot").add<SpriteRenderer>(dot);
        mark.object().setPosition(point);
        // Dividing by the picture's size makes a dot 0.36 by 0.27 whatever the picture measures: a
        // picture of 0.9 by 0.9 gets the scales 0.4 and 0.3. The outline is taken from the
        // picture's width for the same reason.
        mark.object().setScale(Vec2(0.36f, 0.27f) / dot->size());
        // The mover gets the same two colours for its arrow, so a dot's colour tells which way to
        // turn there.
        mark.color = held ? AnticlockwiseColor : ClockwiseColor;
        mark.outlineWidth = dot->size().x * 0.14f;
        mark.outlineColor = Theme::Outline;
        mark.sortingOrder = 90;
    }
    return path;
}

}  // namespace

TornadoMover& buildTornado(const AttackTuning& tuning) {
    Object& root = Object::create("Tornado");
    root.tag = TornadoMover::Tag;
    root.add<Collider>(Collider::ellipse({tuning.reach, tuning.reach * 0.6f}), Collider::Body::Moving);

    auto& tornado = root.add<TornadoMover>();
    tornado.minRotateSpeed = tuning.turn.min;
    tornado.maxRotateSpeed = tuning.turn.max;
    // The radius fields take the step lengths, which course() uses as the distance covered in one
    // frame.
    tornado.minRadius = tuning.step.min;
    tornado.maxRadius = tuning.step.max;
    tornado.damagePerSecondMin = tuning.damagePerSecond.min;
    tornado.damagePerSecondMax = tuning.damagePerSecond.max;
    tornado.maxStartSpeedParticle = 1.3f;
    tornado.initialPostion = Home;
    // This is (-52, 60.45). The path then leads through (-22, 48.45) and (-9, 33.45), which dips 3
    // below Home, and ends on Home.
    tornado.initialComePostion = Home + Vec2(-52, 24);
    tornado.vectorPath = {Home + Vec2(-22, 12), Home + Vec2(-9, -3), Home};
    root.setPosition(tornado.initialComePostion);

    addParticles(tornado);
    addFunnel(tornado);
    addTurningArrow(tornado);
    tornado.pathObject = course(tuning);
    return tornado;
}

}  // namespace zephrun

/*
 * Builds two ready-made effects under an object the caller supplies: bursts of confetti with a
 * pop, and a shine over a button. Each function returns a controller, through which the caller can
 * run the effect later. The confetti is held back by keeping its burst objects inactive, because
 * their particles are set to play once enabled.
 */
#include "scenes/shared/Celebration.h"

#include "platform/audio/AudioSource.h"
#include "platform/ui/Shine.h"
#include "screens/effects/ParticleSoundPlayer.h"
#include "widgets/Widgets.h"

namespace zephrun {

namespace {

ParticleSettings confettiBurst() {
    return {.pictures = {sprite("fx/confetti"), sprite("fx/confetti"), sprite("fx/star")},
            .colors = {Color::hex(0xff5a4e), Color::hex(0xffd23f), Color::hex(0x62cf3c), Color::hex(0x3fa9f0),
                       Color::hex(0xb46bff), Color::hex(0xff8fc7)},
            .burst = 60,
            .duration = 0.1s,
            .playOnEnable = true,
            .lifetime = {1.6f, 2.6f},
            .speed = {200, 900},
            .direction = {-10, 190},
            .gravity = {0, -520},
            .drag = 1.8f,
            .sway = 14,
            .swayRate = 1.6f,
            .size = {16, 28},
            .rotation = {0, 360},
            .spin = {-400, 400}};
}

}  // namespace

ParticleSystemPlayer& confetti(Object& parent) {
    Object& holder = box(parent, "Confetti", sized(Vec2(0)));
    auto& player = holder.add<ParticleSystemPlayer>();
    player.confettiPostion = box(parent, "Confetti anchor", sized(Vec2(0)));
    for (const Vec2 place : {Vec2(0, 170), Vec2(-380, 90), Vec2(380, 90)}) {
        Object& burst = box(holder, "Burst", at(place, Vec2(0)));
        // Switched off before the particle system is added: its settings have playOnEnable, so on
        // an active object the burst could go off while the screen is still being built.
        burst.setActive(false);
        auto& sound = burst.add<ParticleSoundPlayer>();
        sound.particleSystem = burst.add<ParticleSystem>(confettiBurst());
        sound.source = burst.add<AudioSource>();
        sound.source->clip = audioClip("pop");
        // The order follows the list of places, so index 0 is the upper middle burst, 1 the left
        // and 2 the right.
        player.particles.push_back(sound.particleSystem);
    }
    return player;
}

ShineController& shine(Object& button, Seconds interval) {
    // Clear of the button's outline and lower lip.
    Object& face = box(button, "Shine").stretch(4, 10, 4, 3);
    auto& controller = face.add<ShineController>();
    controller.effector = face.add<Shine>();
    controller.repeatInterval = interval;
    return controller;
}

}  // namespace zephrun

/*
 * Draws a lightning line in timed beats. startRay stuns the tornado and lays out four points;
 * flicker shortens the line from its start, then redraws it to the tornado's current place and
 * reports back through attackEnd.
 */
#include "attack/defences/ThunderRay.h"

#include "attack/defences/DefenceController.h"
#include "attack/tornado/TornadoMover.h"
#include "core/sound/SoundManager.h"
#include "platform/draw/LineRenderer.h"

namespace zephrun {

namespace {

constexpr int Flickers = 10;

}

void ThunderRay::startRay(float time, Vec2 startPos, Vec2 endPos) {
    TornadoMover::Instance().stunTornado();
    const Vec2 step = normalized(endPos - startPos);
    postions = {startPos, startPos + step, startPos + 2.0f * step, endPos};
    startRoutine(flicker(Seconds(time / 20)));
}

Routine ThunderRay::flicker(Seconds beat) {
    std::vector<Vec2>& line = lineRenderer->points;
    SoundManager::Play(SOUND::SOUND_THUNDER_STRIKE);
    // Four points give five beats, the last with an empty line. With ten flickers that makes 15
    // beats of time / 20: 3 seconds of 4.
    for (size_t first = 0; first <= postions.size(); ++first) {
        line.assign(postions.begin() + first, postions.end());
        co_await beat;
    }
    SoundManager::Play(SOUND::SOUND_THUNDER_STRIKE);
    for (int i = 0; i < Flickers; ++i) {
        line = {postions.front(), postions.back(), TornadoMover::Instance().object().position()};
        co_await beat;
    }
    parent->attackEnd();
    line.clear();
}

}  // namespace zephrun

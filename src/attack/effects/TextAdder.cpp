/*
 * Turns a request for a floating text into a pooled label. addText returns at once and leaves the
 * work to a routine, which waits for the end of the frame, fills the label, places it and shows
 * it.
 */
#include "attack/effects/TextAdder.h"

#include "core/sound/SoundManager.h"
#include "core/text/StringConstants.h"
#include "platform/draw/Camera.h"
#include "village/camera/CameraController.h"

namespace zephrun {

void TextAdder::poolObjects() {
    startRoutine(pool.fill(object(), maxPoolSize));
}

Floatingtext& TextAdder::AddTextObjectBackToPool(Floatingtext& coin) {
    pool.giveBack(coin);
    return coin;
}

void TextAdder::addText(Vec2 position, TextType textType, bool isScreen, std::string value) {
    // The routine outlives this call, so the string is moved into it.
    startRoutine(show(position, textType, isScreen, std::move(value)));
}

Routine TextAdder::show(Vec2 position, TextType textType, bool isScreen, std::string value) {
    const Ref<Floatingtext> text = getTextObjectFromPool();
    // By then the camera has made this frame's move.
    co_await endOfFrame();
    switch (textType) {
        case TextType::NO_COINS: text->setData(StringConstants::No_Coins, noCoinsTextColor, false); break;
        case TextType::Coins: text->setData(value, CoinsColor, true); break;
        case TextType::NORMAL_TEXT: text->setData(value, greenColor, false); break;
    }
    if (textType != TextType::Coins) SoundManager::Play(SOUND::SOUND_POP_UP);
    text->object().setPosition(isScreen ? position : CameraController::mainCamera->worldToScreen(position));
    // Activated last, so that the label appears with its text and place already set.
    text->object().setActive(true);
}

}  // namespace zephrun

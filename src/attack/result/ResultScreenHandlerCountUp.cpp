/*
 * Animates the total on the result page. Won bonuses are counted in one after the other, the
 * buttons are released, and only then does a bet above 1 send its badge onto the total. With 1000
 * taken, bonuses of 200 and 50 and a bet of 3, the text runs through 1000, 1200, 1250 and 3750.
 */
#include "attack/result/ResultScreenHandler.h"

#include "attack/Attack.h"
#include "core/effects/CoinAdder.h"
#include "core/util/Util.h"
#include "platform/motion/Tween.h"
#include "platform/ui/Text.h"

namespace zephrun {

namespace {

constexpr int Vibrato = 5;

}  // namespace

Routine ResultScreenHandler::addBonusText(bool complete) {
    if (complete) {
        const bool raid = Attack::isRaid();
        co_await addToTotal(bonusCoinsText, true);
        co_await Seconds(raid ? 1 : 2);
        if (Util::parseCurrencyValue(remainingBonusCoinsText->text()) > 0) {
            co_await addToTotal(remainingBonusCoinsText, !raid);
            co_await 1s;
        }
    }
    setAnimComplete(true);
    if (Attack::multiplier() > 1) co_await multiplyTotal();
}

Routine ResultScreenHandler::addToTotal(Ref<Text> amount, bool punchTotal) {
    const int64_t coins = Util::parseCurrencyValue(amount->text());
    if (punchTotal) Attack::punch(TotalCoinsText->object(), 2s, Vibrato);
    Attack::punch(amount->object(), 1s, Vibrato);
    CoinAdder::Instance().addCoin(amount->object().position(), Util::getCoinsCount(coins),
                                  EffectType::TYPE_RESULT_SCREEN, true);
    // The goal is worked out from the text itself, so the count before must have ended; that is
    // why each one is awaited.
    Routine count = Attack::countUp(TotalCoinsText, Util::parseCurrencyValue(TotalCoinsText->text()) + coins, 1s);
    co_await std::move(count);
}

Routine ResultScreenHandler::multiplyTotal() {
    constexpr float JumpHeight = 100;
    multiplerTransform->setActive(true);
    co_await 1s;
    jumpTo(*multiplerTransform, TotalCoinsText->object().position(), JumpHeight, 1, 0.5s);
    co_await scaleTo(*multiplerTransform, 0.0f, 0.5s).ease(Ease::InQuad);
    Attack::punch(remainingBonusCoinsText->object(), 1s, Vibrato);
    // Aims at the stored total instead of multiplying the text, so the page ends on the very sum
    // that OK credits.
    Routine count = Attack::countUp(TotalCoinsText, actualCoinsEarned, 0.5s);
    co_await std::move(count);
    multiplerTransform->setActive(false);
}

void ResultScreenHandler::resetBadge() {
    // A jump or scaling still in flight would overwrite the place and size restored below, so it
    // is stopped first.
    killTweens(*multiplerTransform);
    multiplerTransform->setActive(false);
    multiplerTransform->setAnchoredPosition(multiplerstart->anchoredPosition());
    multiplerTransform->setScale(1);
    multiplerTransform->getAllInChildren<Text>().front()->setText(Attack::betText());
}

}  // namespace zephrun

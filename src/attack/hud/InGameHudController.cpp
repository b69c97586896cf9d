/*
 * Drives the attack HUD while it is enabled: it resets the widgets, subscribes to the class-wide
 * events and changes the display when they are raised. Coins arrive through setStolenCoins(),
 * whose event makes CoinsUpdate() count the label up and, in a raid, the opponent's coins down
 * beside it. Steering presses pass to TornadoMover, and a used gift goes to PowerUpGenereator. One
 * second after the start a check decides whether the help about the timer must halt time first.
 * Two preference keys outlive the attack and keep that help and the gift hint from coming back.
 */
#include "attack/hud/InGameHudController.h"

#include "attack/Attack.h"
#include "attack/powers/PowerUpGenereator.h"
#include "attack/tornado/TornadoMover.h"
#include "backend/pictures/UserPicture.h"
#include "core/engine/ScriptedMatches.h"
#include "core/mainscreen/UIHandler.h"
#include "core/records/OppProfileData.h"
#include "core/records/PlayerProfile.h"
#include "core/sound/SoundManager.h"
#include "core/text/StringConstants.h"
#include "core/tutorial/FtueManager.h"
#include "core/util/Util.h"
#include "platform/data/Numbers.h"
#include "platform/motion/TweenAnimation.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/Image.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Text.h"
#include "services/analytics/CustomAnalytics.h"

namespace zephrun {

namespace {

constexpr std::string_view TimerHelpKey = "timerHelpShown", GiftPressedKey = "IngameGiftPressed";
/// So many unused gifts suggest that the player has not found the button.
constexpr int GiftsForHint = 10;
constexpr float LootPanelXInAttack = -170;

void remember(std::string_view key) {
    Preferences::setInt(key, 1);
    Preferences::save();
}

bool isRemembered(std::string_view key) {
    return Preferences::getInt(key) != 0;
}

int64_t giftCount() {
    return PlayerProfile::getInstace().IngameGiftsCount();
}

}  // namespace

// Stores the total before raising, because CoinsUpdate() reads stolenCoins instead of getting the
// amount with the event. A gain of 100 on top of 200 is passed as 300.
void InGameHudController::setStolenCoins(double value) {
    stolenCoins = value;
    coins.raise();
}

void InGameHudController::hightlighProgressBarStatic() {
    // Without an enabled HUD nothing would show the bar, so the sound is left out as well.
    if (!highlightProgressBarEvent.hasListeners()) return;
    SoundManager::Play(SOUND::Sound_Notification);
    highlightProgressBarEvent.raise();
}

void InGameHudController::onEnable() {
    stolenCoins = 0;
    ingameButtonImage->sprite = normalImage;
    ingameTornadoBUttonOutline->setEnabled(false);
    topHudObject->setActive(FtueManager::FtueIndex() >= ACTION_TO_DO::COMPLETE);
    progressBarObject->setActive(FtueManager::FtueIndex() > ACTION_TO_DO::TORNADO_STEER_HElP_OVER);
    ingameGiftButon->setActive(ScriptedMatches::haveAllBegun());
    ingameGiftHandObject->setActive(false);
    horizontalLayout->setEnabled(true);
    multiplierText->setText(Attack::betText());
    enableTornadoButton();
    updateIngameGiftsCount();
    showLootPanel();
    showOpponent();
    subscribe();

    callAfter(1s, [this] { disableHorizontalLayout(); });
    // The hint needs three things: the button was neither pressed nor hinted at before, the timer
    // help was finished before this HUD came up, and ten or more gifts wait. With 9 gifts no call
    // is scheduled.
    if (!isRemembered(GiftPressedKey) && isRemembered(TimerHelpKey) && giftCount() >= GiftsForHint) {
        callAfter(5s, [this] { ShowInGameGiftsHand(); });
    }
}

// The events are class-wide and outlast the HUD, so each listener added here is removed in
// onDisable(). A new one needs a line in both.
void InGameHudController::subscribe() {
    enableTornadoBttonEvent.add(*this, [this] { enableTornadoButton(); });
    updateIngameGiftsCountEvent.add(*this, [this] { updateIngameGiftsCount(); });
    animateTornadoBttonEvent.add(*this, [this](bool animate) { animateIngameTornadoButtonContinuesly(animate); });
    mouseButtonEvent.add(*this, [this](bool pressed) { pressedOrReleased(pressed); });
    coins.add(*this, [this] { CoinsUpdate(); });
    highlightProgressBarEvent.add(*this, [this] { hightlighProgressBar(); });
    OppProfileData::getInstace().addProfilePicDelegate(*this,
                                                       [this](Sprite picture) { setOppProfilePicIngame(picture); });
}

void InGameHudController::onDisable() {
    for (auto* event : {&enableTornadoBttonEvent, &updateIngameGiftsCountEvent, &coins, &highlightProgressBarEvent}) {
        event->remove(*this);
    }
    animateTornadoBttonEvent.remove(*this);
    mouseButtonEvent.remove(*this);
    OppProfileData::getInstace().removeProfilePicDelegate(*this);
    cancelDelayedCalls();
}

// A raid centres the panel at x 0, while an attack hangs it by its left edge at
// LootPanelXInAttack. Pivot and x belong together; y stays as it was.
void InGameHudController::showLootPanel() {
    const bool raid = Attack::isRaid();
    Object& panel = StolenBgImage->object();
    StolenBgImage->sprite = raid ? raidBg : attackBg;
    panel.setPivot(raid ? Anchor::Center : Anchor::Left);
    panel.setAnchoredPosition({raid ? 0 : LootPanelXInAttack, panel.anchoredPosition().y});
    stolenCoinsText->setText("0");
    yopStoleText->setText(raid ? StringConstants::You_Stole : StringConstants::You_Earned);
}

void InGameHudController::showOpponent() {
    const OppProfileData& opponent = OppProfileData::getInstace();
    oppNameText->setText(Text::literal(Util::getUserName(opponent.UserId(), opponent.Name())));
    oppCoinsText->setText(Util::getCurrencyString(saturate(opponent.Coins())));
    xpText->setText(std::to_string(opponent.CurrentXp()));
    showUserPicture(*oppProfileImage, opponent.UserId(), opponent.SelectedAvtartId(), opponent.PicUrl());
}

void InGameHudController::setOppProfilePicIngame(const Sprite& picture) {
    if (!picture) return;
    oppProfileImage->sprite = picture;
    PlayerProfile::addProfileImage(picture, OppProfileData::getInstace().UserId());
}

void InGameHudController::CoinsUpdate() {
    // Gets the number that the count has reached and shows what the opponent has left: of 5000
    // coins, 1200 shown leave 3800, and 6000 shown leave 0. The record itself is not changed.
    const auto drainOpponent = [this](int64_t shown) {
        if (!Attack::isRaid()) return;
        const double left = std::max(0.0, OppProfileData::getInstace().Coins() - shown);
        oppCoinsText->setText(Util::getCurrencyString(saturate(left)));
    };
    // A gain during a running count replaces it, so that two counts do not write to the same
    // labels.
    counting.stop();
    counting = startRoutine(Attack::countUp(stolenCoinsText, saturate(stolenCoins), 1s, drainOpponent));
}

void InGameHudController::tornadoButtonPressed() {
    TornadoMover::Instance().buttonPressed();
    ingameButtonImage->sprite = presedImage;
}

void InGameHudController::TornadoButtonReleased() {
    TornadoMover::Instance().buttonReleased();
    ingameButtonImage->sprite = normalImage;
}

void InGameHudController::pressedOrReleased(bool pressed) {
    pressed ? tornadoButtonPressed() : TornadoButtonReleased();
}

void InGameHudController::enableTornadoButton() {
    const bool shown = FtueManager::FtueIndex() > ACTION_TO_DO::TORNADO_ANTI_CLOCKWISE;
    ingameTornadoBUtton->setActive(shown);
    if (shown) Attack::punch(*ingameTornadoBUtton, 0.2s);
}

// Clearing the flag lets the running routine end by itself; setting it again before that carries
// the same pulse on. The check for a running routine keeps two pulses from fading one outline.
void InGameHudController::animateIngameTornadoButtonContinuesly(bool animate) {
    continuslyAnimating = animate;
    if (animate && !pulsing.running()) pulsing = startRoutine(pulseOutline());
}

// One turn lasts a second and ends opaque. The flag is read between turns, so the outline can stay
// for up to a second after the animation was switched off.
Routine InGameHudController::pulseOutline() {
    ingameTornadoBUttonOutline->setEnabled(true);
    while (continuslyAnimating) {
        co_await fadeTo(*ingameTornadoBUttonOutline, 0, 0.5s);
        co_await fadeTo(*ingameTornadoBUttonOutline, 1, 0.5s);
    }
    ingameTornadoBUttonOutline->setEnabled(false);
}

// Besides switching the layout off, this decides about the timer help, which shows from
// SHOW_USERS_VILLAGE on until timerHelpCompleted() has stored its key.
void InGameHudController::disableHorizontalLayout() {
    horizontalLayout->setEnabled(false);
    const bool explainTimer =
        !isRemembered(TimerHelpKey) && FtueManager::FtueIndex() >= ACTION_TO_DO::SHOW_USERS_VILLAGE;
    helperObject->setActive(explainTimer);
    if (explainTimer) {
        helperTitle->setText(StringConstants::Objective);
        helperOkText->setText(StringConstants::OK);
        helperMessage->setText(StringConstants::TimerHelp);
        ingameTornadoBUtton->setActive(false);
        // Halts scaled time while the player reads. timerHelpCompleted() has to run to start it
        // again and to bring the steering button back.
        Time::setScale(0);
    } else if (FtueManager::isFtueComplete()) {
        ingameTornadoBUtton->setActive(true);
    }
}

// The key is stored on dismissal, not on display, so help cut short by leaving the app comes
// again.
void InGameHudController::timerHelpCompleted() {
    ingameTornadoBUtton->setActive(true);
    helperObject->setActive(false);
    Time::setScale(1);
    remember(TimerHelpKey);
}

// Showing the hand uses up the same key as a press, so an ignored hint does not return.
void InGameHudController::ShowInGameGiftsHand() {
    ingameGiftHandObject->setActive(true);
    remember(GiftPressedKey);
}

void InGameHudController::generateIngameGift() {
    // Once the attack is over a box would be lost, and the offer would lie under the result page.
    if (!Attack::isPlaying()) return;
    remember(GiftPressedKey);
    ingameGiftHandObject->setActive(false);
    SoundManager::Play(SOUND::SOUND_TAP);
    if (giftCount() <= 0) return UIHandler::Instance().ShowPage(PAGE::InGameGiftsPopUP);

    // The count drops before the label is refreshed, since updateIngameGiftsCount() reads it back
    // from the profile: 3 gifts become 2, and at 0 the plus appears.
    PlayerProfile::getInstace().setIngameGiftsCount(giftCount() - 1);
    PowerUpGenereator::Instance().generatePower();
    updateIngameGiftsCount();
    CustomAnalytics::Instance().ExtraGifxBoxUsed();
}

void InGameHudController::updateIngameGiftsCount() {
    // The label must keep two levels of parents, because the punch moves its grandparent and not
    // the text alone.
    Attack::punch(*ingameGiftsCount->object().parent()->parent(), 0.5s);
    ingameGiftsCount->setText(std::to_string(giftCount()));
    ingameGiftsCountPlus->object().setActive(giftCount() < 1);
}

void InGameHudController::hightlighProgressBar() {
    // onEnable() may have left the bar hidden during the tutorial, so it is shown before its
    // animation starts.
    progressBarObject->setActive(true);
    progressBarAnimation->restart("TornadoProgressBar");
}

}  // namespace zephrun

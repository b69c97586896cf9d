/*
 * Builds four celebrations, for a level chest, a new level, a reward and an accepted invitation,
 * on canvases of their own instead of pages. Each begins with its dimmer disabled and its popup
 * hidden. The reward popup springs open whenever it is enabled, while the other components hold a
 * tween that they have to start. The popup that springs open is the parent of both the rays and
 * the panel, so they grow as one.
 */
#include "platform/motion/TweenAnimation.h"
#include "scenes/screens/ScreenParts.h"
#include "scenes/shared/Celebration.h"
#include "screens/effects/ParticleSystemPlayer.h"
#include "screens/invites/InviteAcceptedPopUpHandler.h"
#include "screens/rewards/ChestPopupHandler.h"
#include "screens/rewards/LevelUP.h"
#include "screens/rewards/RewardPopupHandler.h"
#include "screens/rewards/RewardUI.h"

namespace zephrun {

namespace {

// Three cards 190 wide with two gaps of 18 take 606 of the line's 640, so a fourth wouldn't fit.
constexpr int RewardRows = 3;

/// The overlay's component on a canvas of its own, above a dimmer that is off.
template <class T>
T& overlay(std::string name) {
    Object& canvas = screenCanvas(Object::root(), std::move(name), CanvasOrder::Overlays).object();
    T& component = canvas.add<T>();
    component.blackBg = dimmer(canvas);
    component.blackBg->setEnabled(false);
    return component;
}

/// Hides the panel, and gives it the tween that springs it open.
TweenAnimation& springOpen(Object& panel, std::string id, TweenAnimation::Play play = TweenAnimation::Play::OnDemand) {
    // The scale is set to zero whenever the tween starts, so a replay springs open from nothing
    // again. The panel is held by reference, which works because the tween sits on the panel
    // itself.
    const auto start = [&panel] {
        panel.setScale(0);
        return scaleTo(panel, 1, 0.4s).ease(Ease::OutBack);
    };
    return tuckAway(panel).add<TweenAnimation>().add(std::move(id), start, play);
}

/// A panel in front of wide rays; gives the panel, whose parent holds them both.
Object& festivePanel(Object& canvas, Vec2 size) {
    Object& holder = box(canvas, "Popup");
    rays(holder, sized({1150, 1150}), Theme::Highlight.withAlpha(0.55f));
    return popupPanel(holder, size);
}

Place bottomButton(float x = 0) {
    return at(Anchor::Bottom, {x, 76}, WideButton);
}

// The cards come hidden and without content. The component has to fill icon and amountText, then
// activate a card and scale it up.
std::vector<Ref<RewardUI>> rewardCards(Object& parent, float y) {
    constexpr Vec2 CardSize{190, 200};
    Object& line = row(parent, at({0, y}, {640, CardSize.y}), 18).object();
    std::vector<Ref<RewardUI>> cards;
    for (int i = 0; i < RewardRows; ++i) {
        Object& card = tuckAway(picture(line, "ui/card", sized(CardSize)).object());
        auto& reward = card.add<RewardUI>();
        rays(card, at({0, 26}, {170, 170}));
        reward.icon = emptyPicture(card, at({0, 26}, {112, 112}));
        reward.amountText = label(card, at({0, -60}, {170, 46}), 34);
        reward.amountText->gradient = Theme::GoldText;
        cards.push_back(reward);
    }
    return cards;
}

void buildReward() {
    auto& popup = overlay<RewardPopupHandler>("Reward");
    Object& panel = festivePanel(popup.object(), {720, 480});
    popup.childPopup = panel.parent();
    popup.titleText = ribbonTitle(panel);
    popup.messegeText = bodyText(panel, at({0, 150}, {620, 50}), 30);
    popup.rewardUiList = rewardCards(panel, 8);
    popup.buttonText =
        button(panel, "Collect", Green, bottomButton(), calling(popup, &RewardPopupHandler::CollectClicked)).text;
    // This tween runs by itself when the popup is enabled, so it isn't handed to the component as
    // the other overlays' tweens are.
    springOpen(*popup.childPopup, "open", TweenAnimation::Play::WhileEnabled);
    popup.confettiParticles = confetti(popup.object());
}

Object& rattlingChest(Object& canvas, const Place& place) {
    Object& scene = box(canvas, "Chest");
    // This dimmer is part of the chest scene and goes on and off with it, independently of the
    // overlay's blackBg.
    dimmer(scene);
    Object& holder = box(scene, "Holder", place);
    picture(holder, "ui/glow", sized(place.size * 2.2f)).color = Theme::Highlight;
    Object& chest = picture(holder, "icon/reward-chest-closed", filling()).object();
    // The holder pops up to 1.15, settles at 1 by 0.45 s and swells to 1.2 over the last 0.3 s.
    // The chest rattles from 0.6 s on, in swings that grow from 7 to 10. Only the chest is turned,
    // so the glow behind it scales along without rocking.
    holder.add<Animator>().play(
        Clip(1.5s)
            .scale(holder, {{0s, 0}, {0.3s, 1.15f}, {0.45s, 1}, {1.2s, 1}, {1.5s, 1.2f}})
            .rotation(chest,
                      {{0s, 0}, {0.6s, 0}, {0.75s, 7}, {0.9s, -8}, {1.05s, 9}, {1.2s, -10}, {1.35s, 10}, {1.5s, 0}}));
    scene.setActive(false);
    return scene;
}

void buildChest() {
    auto& popup = overlay<ChestPopupHandler>("LevelChest");
    const Place chestPlace = at({0, -110}, {300, 300});
    popup.chest = rattlingChest(popup.object(), chestPlace);
    Object& stage = box(popup.object(), "Popup", at({0, -20}, {720, 620}));
    popup.childPopup = stage;
    rays(stage, at({0, -90}, {900, 900}), Theme::Highlight.withAlpha(0.7f));
    picture(stage, "icon/reward-chest-open", at({0, -110}, chestPlace.size));
    popup.titleText = ribbonTitle(stage);
    popup.rewardUiList = rewardCards(stage, 144);
    popup.tapToCollect = label(stage, at({0, -284}, {700, 54}), 38);
    keepPulsing(popup.tapToCollect->object());
    popup.rewardAnimation = springOpen(stage, "ChestReward");
    // The pulsing label is only a hint; the click goes to this separate button. It starts
    // inactive, so nothing can be collected until the component turns it on.
    popup.tapToCollectButton =
        box(popup.object(), "Collect").add<Button>(calling(popup, &ChestPopupHandler::CollectClicked));
    popup.tapToCollectButton->object().setActive(false);
    popup.confettiParticles = confetti(popup.object());
}

void buildLevelUp() {
    auto& popup = overlay<LevelUP>("LevelUp");
    Object& panel = festivePanel(popup.object(), {700, 540});
    popup.popUP = panel.parent();
    popup.TitleText = ribbonTitle(panel);
    // The stars mirror each other: the left one is at -150 and turned by 16, the right one at 150
    // and turned by -16.
    for (const float side : {-1.0f, 1.0f}) {
        picture(panel, "icon/star", at({side * 150, 108}, {100, 100})).object().setRotation(side * -16);
    }
    shining(panel, "icon/trophy", {0, 124}, 160);
    popup.giftBox = picture(panel, "icon/gift", at({72, 70}, {84, 84})).object();
    keepBobbing(*popup.giftBox, {0, 8});
    popup.MessegeText = label(darkWell(panel, at({0, -62}, {620, 150})), filling(10), 30);
    popup.MessegeText->style.wrap = true;
    popup.MessegeText->style.sizeTagScale = 0.5f;
    popup.bragText = button(panel, "Brag", Blue, bottomButton(-138), calling(popup, &LevelUP::brag)).text;
    popup.OkText = button(panel, "OK", Green, bottomButton(138), calling(popup, &LevelUP::okClicked)).text;
    popup.animation = springOpen(*popup.popUP, "open");
    popup.confettiParticles = confetti(popup.object());
}

void buildInviteAccepted() {
    auto& popup = overlay<InviteAcceptedPopUpHandler>("InviteAccepted");
    Object& panel = festivePanel(popup.object(), {600, 490});
    popup.popUP = panel.parent();
    popup.TitleText = ribbonTitle(panel);
    popup.profilePicImage = portrait(panel, at({0, 106}, {140, 140}));
    popup.NameText = bodyText(panel, at({0, 6}, {480, 44}), 34);
    // A long name has to stay on one line, because a second line would run into the reward text
    // just below.
    popup.NameText->style.wrap = false;
    popup.rewardText = withIcons(label(panel, at({0, -66}, {480, 76}), 58));
    popup.rewardText->gradient = Theme::GoldText;
    popup.OkText =
        button(panel, "Collect", Green, bottomButton(), calling(popup, &InviteAcceptedPopUpHandler::okClicked)).text;
    popup.popupAnimation = springOpen(*popup.popUP, "open");
    popup.confettiParticles = confetti(popup.object());
}

}  // namespace

void buildRewardOverlays() {
    buildChest();
    buildLevelUp();
    buildReward();
    buildInviteAccepted();
}

}  // namespace zephrun

/*
 * Builds the panel that announces gifts and powers, along with the generator that knows the power
 * icons. An icon exists in two kinds of place, on the banner and on the pooled flying objects, and
 * giftIcon makes both. It reads the icon lists while it builds, so these have to be filled first.
 */
#include "attack/powers/PowerAddder.h"
#include "attack/powers/PowerUpGenereator.h"
#include "core/base/AnimatorConstants.h"
#include "platform/motion/Animator.h"
#include "platform/motion/TweenAnimation.h"
#include "scenes/attack/AttackScene.h"
#include "village/inventory/DefenceManager.h"

namespace zephrun {

namespace {

using enum INGAME_GIFT;
using enum POWER;
using A = AnimatorConstants;

// Shared by the banner and the point where the icon lands, so that the two move together.
constexpr Vec2 PanelOffset{0, 160};

/// The three parameters never name more than one picture between them.
Animator& giftIcon(Object& object, const PowerAddder& panel) {
    // One image serves gifts, powers and defences alike; each clip below merely swaps its picture
    // when a parameter takes a certain value.
    Image& icon = object.add<Image>();
    auto& animator = object.add<Animator>();
    for (const GiftIconData& gift : panel.giftIcons) {
        animator.when(A::GiftId, static_cast<int>(gift.giftType),
                      Clip().picture(icon, panel.getGiftIcon(gift.giftType)));
    }
    const PowerUpGenereator& powers = PowerUpGenereator::Instance();
    // Casts each number from 0 up to the count to a power, so the values of POWER have to run from
    // 0 without gaps.
    for (int power = 0; power < PowerUpGenereator::PowerCount; ++power) {
        animator.when(A::Power, power, Clip().picture(icon, powers.getPowerIcon(static_cast<POWER>(power))));
    }
    for (const DefenceIconData& defence : DefenceManager::Instance().defenceIcons) {
        animator.when(A::DefenceType, static_cast<int>(defence.type), Clip().picture(icon, defence.icon));
    }
    return animator;
}

void addBanner(PowerAddder& panel) {
    Object& banner = picture(panel.object(), "ui/pill", at(Anchor::Bottom, PanelOffset, {520, 92})).object();
    // Zero width with full height makes the banner unfold sideways from nothing.
    banner.setScale({0, 1});
    panel.giftText = label(banner, at({48, 4}, {380, 52}), 40);
    panel.giftText->object().setActive(false);
    panel.giftsExtraText = label(banner, at({48, -32}, {380, 26}), 20);
    // The icon is on its way for a second and a half; the banner opens to meet it.
    panel.animation = banner.add<TweenAnimation>().add("open", [&banner] {
        // Folds the banner again at every start, so that it can open for the next gift. A delay of
        // 1.2 seconds and 0.3 of opening add up to the icon's 1.5.
        banner.setScale({0, 1});
        return scaleTo(banner, 1.0f, 0.3s).ease(Ease::OutBack).delay(1.2s);
    });

    // Half the banner's width less half the box's is 260 - 56 = 204, which sets the box flush with
    // the banner's left end.
    Object& point = box(panel.object(), "Gift", at(Anchor::Bottom, PanelOffset + Vec2(-204, 0), {112, 112}));
    point.setActive(false);
    rays(point, sized({230, 230}));
    panel.powerEndPont = point;
    panel.powerUpIconAnimator = giftIcon(box(point, "Icon"), panel);
}

}  // namespace

// The generator comes first because giftIcon asks its instance for the power icons.
void buildGiftPanel() {
    Object::create("Powers").add<PowerUpGenereator>().giftIcons = {
        {sprite("icon/power-lightning"), POWER_LIGHTNING_STRIKE},
        {sprite("icon/power-rush"), POWER_TORNADO_RUSH},
        {sprite("icon/power-time"), POWER_ADD_EXTRA_TIME},
        {sprite("icon/power-goblin"), POWER_GOBLIN},
        {sprite("icon/power-reveal"), POWER_REVEAL_CHESTS}};

    // One step above the HUD in the canvas order, so gifts are drawn over it.
    auto& panel = screenCanvas(Object::root(), "Gift panel", CanvasOrder::Hud + 1).object().add<PowerAddder>();
    panel.giftIcons = {{sprite("icon/energy"), IN_GAME_GIFT_ENERGY},
                       {sprite("icon/coins-1"), IN_GAME_GIFT_COIN_1},
                       {sprite("icon/coins-2"), IN_GAME_GIFT_COIN_2},
                       {sprite("icon/coins-3"), IN_GAME_GIFT_COIN_3}};
    panel.coinsAndChestReveal = Theme::GoldText;
    panel.energyAndExtraTimeAndThunderStrike = {Color::hex(0xe6fbff), Color::hex(0x4fc3ff)};
    panel.tornadoRush = {Color::hex(0xffe2a8), Color::hex(0xff5f3c)};
    panel.defenceElement = {Color::hex(0xeaffc9), Color::hex(0x62cf3c)};
    // Has to follow the filling of giftIcons: the banner's animator gets one clip per entry
    // present now, and later entries would have none.
    addBanner(panel);
    // Runs whenever the pool needs a new object, long after this function has returned; the
    // captured reference stays good as long as the panel component exists.
    panel.pool.source = [&panel](Object& object) -> PowerText& {
        auto& flying = object.setSize({112, 112}).add<PowerText>();
        picture(object, "ui/glow", sized({200, 200})).color = Theme::Highlight;
        flying.powerIconAnimator = giftIcon(box(object, "Icon"), panel);
        return flying;
    };
}

}  // namespace zephrun

/*
 * Builds the lower right corner of the main screen: the next opponent's card, the refresh and bet
 * buttons, and the attack button. The helpers place their parts from the corner's bottom right and
 * store them in UIHandler, which later fills in names and prices. Taps go back to the same
 * handler. The announcement of a new bet is built here too, but hangs on the hud, since it stands
 * in the middle of the screen.
 */
#include "scenes/mainscreen/MainScreen.h"

#include "core/base/AnimatorConstants.h"
#include "core/mainscreen/UIHandler.h"
#include "core/records/Bet_State.h"
#include "platform/motion/Animator.h"
#include "platform/motion/TweenAnimation.h"
#include "scenes/shared/Celebration.h"
#include "widgets/Widgets.h"

namespace zephrun {

namespace {

/// Two columns and two rows, from the screen's bottom right corner.
constexpr float MainX = -162, MainWidth = 288, SideX = -388, SideWidth = 148;
// With the widths and heights halved around these centres, the columns run from -462 to -314 and
// from -306 to -18, and the rows from 16 to 136 and from 144 to 240. That leaves gaps of 8 both
// ways.
constexpr float LowerY = 76, LowerHeight = 120, UpperY = 192, UpperHeight = 96;

void buildOpponentCard(Object& corner, UIHandler& ui) {
    // The tab reaches from 229 to 269 and the card ends at 240, so they overlap by 11. The tab is
    // added first so that the card lies over its lower edge.
    Object& tab = picture(corner, "ui/tab-on", at(Anchor::BottomRight, {MainX, UpperY + 57}, {210, 40})).object();
    tab.get<Image>()->borderScale = 0.7f;
    ui.refreshNextOpponent = label(tab, at({0, 3}, {186, 26}), 19);

    Image& card = picture(corner, "ui/card", at(Anchor::BottomRight, {MainX, UpperY}, {MainWidth, UpperHeight}));
    card.blocksPointer = true;
    ui.oppProfileImage = portrait(card.object(), at(Anchor::Left, {50, 2}, {76, 76}));
    // The return type is spelled out because a lambda would otherwise return a copy of the text,
    // and the handler would not refer to the one on the card.
    const auto line = [&card](float y, float size) -> Text& {
        Text& text = bodyText(card.object(), at({42, y}, {176, 34}), size, {}, Anchor::Left);
        text.style.font = Theme::headingFont();
        text.style.wrap = false;
        return text;
    };
    ui.oppNameText = line(20, 25);
    ui.oppCoinsText = withIcons(line(-15, 26));
    ui.oppCoinsText->color = Color::hex(0xd07a06);
}

void buildRefresh(Object& corner, UIHandler& ui) {
    const TextButton refresh =
        button(corner, "Refresh", Blue, at(Anchor::BottomRight, {SideX, UpperY}, {SideWidth, UpperHeight}),
               [&ui] { ui.refreshOppoent(); });
    ui.refreshButtonObject = refresh.object;
    ui.refreshText = refresh.text;
    refresh.text.style.size = 22;
    // The insets are left, bottom, right and top. The words start at 44, right of the icon that
    // ends at 42, and stay above 52, clear of the price that ends at 49.
    refresh.text.object().stretch(44, 52, 10, 10);
    picture(refresh.object, "icon/refresh", at(Anchor::TopLeft, {28, -27}, {28, 28}));
    Object& price = picture(refresh.object, "ui/pill", at(Anchor::Bottom, {0, 33}, {124, 32})).object();
    price.get<Image>()->borderScale = 0.6f;
    picture(price, "icon/coin", at(Anchor::Left, {15, 0}, {30, 30}));
    ui.refreshPrice = label(price, at({12, 0}, {84, 26}), 19);
}

void buildBet(Object& corner, UIHandler& ui) {
    const TextButton bet =
        button(corner, "Bet", Blue, at(Anchor::BottomRight, {SideX, LowerY}, {SideWidth, LowerHeight}),
               [&ui] { ui.updateMultipler(); });
    ui.multiplierText = bet.text;
    bet.text.style.size = 31;
    bet.text.outlineColor = Theme::Outline;
    // The note below reaches up to 65, so the bet keeps 66 free at the bottom.
    bet.text.object().stretch(12, 66, 12, 10);
    Object& note = picture(bet.object, "ui/pill", at(Anchor::Bottom, {0, 41}, {128, 48})).object();
    note.get<Image>()->borderScale = 0.6f;
    ui.betMessegeText = bodyText(note, at({0, 0}, {114, 42}), 18);
    ui.betMessegeText->color = Colors::White;

    ui.multiplierAnimator = bet.object.add<Animator>();
    // The animator's State number picks the button's picture, so changing that one value recolours
    // the button. A new bet state needs its own pair here.
    for (const auto& [state, face] : {std::pair{Bet_State::State_Off, "ui/button-blue"},
                                      {Bet_State::State_Intermediate, "ui/button-gold"},
                                      {Bet_State::State_On, "ui/button-green"}}) {
        ui.multiplierAnimator->when(AnimatorConstants::State, static_cast<int>(state),
                                    Clip().picture(bet.face, sprite(face)));
    }
}

void buildAttackButton(Object& corner, UIHandler& ui) {
    const TextButton attack =
        button(corner, "Attack", Green, at(Anchor::BottomRight, {MainX, LowerY}, {MainWidth, LowerHeight}),
               [&ui] { ui.play(); });
    ui.oppAttackText = attack.text;
    attack.text.style.size = 44;
    // The words keep clear of the tornado, which ends at 109 from the left, and of the cost, which
    // ends at 53 from the bottom.
    attack.text.object().stretch(112, 54, 16, 12);
    // Negative insets let the frame stand out 3 beyond the button at the left, right and top.
    picture(attack.object, "ui/frame", filling()).object().stretch(-3, 1, -3, -3);
    // The shine is added before the tornado and the cost, so that it passes beneath them.
    ui.attackShineController = shine(attack.object, 2.4s);
    ui.attackShineController->object().stretch(6, 10, 6, 6);
    Object& tornado = picture(attack.object, "ui/logo-tornado", at(Anchor::Left, {62, 3}, {94, 102})).object();
    keepBobbing(tornado, {0, 4}, 0.8s);

    Object& cost = picture(attack.object, "ui/pill", at(Anchor::Bottom, {46, 36}, {96, 34})).object();
    cost.get<Image>()->borderScale = 0.6f;
    ui.energyendPOint = picture(cost, "icon/energy", at(Anchor::Left, {22, 0}, {38, 38})).object();
    ui.multiplierTextAttackButton = label(cost, at({14, 0}, {50, 28}), 23);
}

/// What a new bet means, in large letters that swell and fade.
void buildBetAnnouncement(Object& hud, UIHandler& ui) {
    Text& text = label(hud, at({0, 60}, {900, 170}), 60);
    text.gradient = Theme::GoldText;
    // It stands in front of the busiest part of the village.
    text.outlineWidth = 9;
    // Scale 0 hides the text until the first announcement. After that it stays at scale 1 and is
    // hidden by its alpha of 0.
    text.object().setScale(0);
    ui.allWinText = text;
    // Both tweens have the same name, so that one call plays them together. The text swells from
    // 0.3 to full size in 0.3 seconds, waits until 1.3 and is gone at 1.7. Each callback sets its
    // own starting value, so a replay does not begin from the faded text.
    ui.allWinAnimation = text.object()
                             .add<TweenAnimation>()
                             .add("AllWinsText",
                                  [&text] {
                                      text.object().setScale(0.3f);
                                      return scaleTo(text.object(), 1, 0.3s).ease(Ease::OutBack);
                                  })
                             .add("AllWinsText", [&text] {
                                 text.color.a = 1;
                                 return fadeTo(text, 0, 0.4s).delay(1.3s);
                             });
}

}  // namespace

void buildAttackCorner(Object& hud, UIHandler& ui) {
    // The pivot is in the bottom right corner, so the menu sits flush with the corner of the
    // screen, and the refresh animation grows it from there and not from its middle.
    Object& corner =
        box(hud, "Attack menu", at(Anchor::BottomRight, Vec2(0), {470, 280})).setPivot(Anchor::BottomRight);
    ui.attackMenu = corner;
    ui.attackAnimation = corner.add<TweenAnimation>().add("refresh", [&corner] {
        corner.setScale(0.8f);
        return scaleTo(corner, 1, 0.35s).ease(Ease::OutBack);
    });
    buildOpponentCard(corner, ui);
    buildRefresh(corner, ui);
    buildBet(corner, ui);
    buildAttackButton(corner, ui);
    buildBetAnnouncement(hud, ui);
}

}  // namespace zephrun

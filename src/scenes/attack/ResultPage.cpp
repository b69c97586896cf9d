/*
 * Builds the page that follows an attack or a raid: a purse, and a popup with a total, a row of
 * cards, two bonus lines, two buttons and a bet badge. The ResultScreenHandler is added to the
 * root first, and the helpers then fill its references, so that it can set the texts and colours
 * later. The coin beside the total goes to the shared CoinAdder instead.
 */
#include "attack/hud/BuildingHudController.h"
#include "attack/objective/ObjectiveHandler.h"
#include "attack/result/ResultScreenHandler.h"
#include "core/effects/CoinAdder.h"
#include "core/mainscreen/PAGE.h"
#include "core/records/PlayerProfile.h"
#include "platform/motion/TweenAnimation.h"
#include "scenes/attack/AttackScene.h"
#include "scenes/shared/BuildingCard.h"
#include "widgets/Lists.h"

namespace zephrun {

namespace {

/// Keeps the words on both sides of a name close to it, and the whole line centred.
class Sentence : public Component {
public:
    Ref<Text> before, name, after;

protected:
    // Moving the name by half the difference of the outer widths centres the line as a whole. With
    // widths of 100, 120 and 40 for before, name and after, middle is 30 and reach is 200, so the
    // words run from -140 to -40, from -30 to 90 and from 100 to 140.
    void onLateStep() override {
        constexpr float Blank = 10;
        const float middle = (before->contentSize().x - after->contentSize().x) / 2;
        // Half of the outer box is added because the outer texts are aligned to their inner edges.
        // The box of `before` is measured for both sides, so the box of `after` must be equally
        // wide.
        const float reach = (name->contentSize().x + before->object().size().x) / 2 + Blank;
        before->object().setAnchoredPosition({middle - reach, 0});
        name->object().setAnchoredPosition({middle, 0});
        after->object().setAnchoredPosition({middle + reach, 0});
    }
};

void addTotal(Object& panel, ResultScreenHandler& page) {
    Object& line = box(panel, "Sentence", at({0, 222}, {0, 0}));
    auto& sentence = line.add<Sentence>();
    page.youAttacketText = sentence.before = bodyText(line, sized({260, 34}), 27, {}, Anchor::Right);
    page.youAttacketOppNameText = sentence.name = bodyText(line, sized({250, 40}), 31);
    page.VillageText = sentence.after = bodyText(line, sized({260, 34}), 27, {}, Anchor::Left);
    sentence.name->color = Theme::Bad;
    sentence.name->style.font = Theme::headingFont();
    // The name has to stay on one line, since its measured width decides where its neighbours
    // stand.
    sentence.name->style.wrap = false;

    Object& plate = picture(panel, "ui/pill", at({0, 160}, {400, 70})).object();
    CoinAdder::Instance().resultTotalCoins = picture(plate, "icon/coin", at(Anchor::Left, {22, 0}, {80, 80})).object();
    page.TotalCoinsText = label(plate, at({20, 0}, {300, 58}), 50);
    page.TotalCoinsText->gradient = Theme::GoldText;
}

// Returns the text; the caller reaches the tilted tag as the text's parent.
Text& betBadge(Object& panel) {
    Object& tag = picture(panel, "ui/tag", at({330, 150}, {116, 116})).object();
    tag.setRotation(-10);
    Text& bet = label(tag, at({0, 0}, {84, 60}), 26);
    bet.style.wrap = true;
    return bet;
}

// Both strips fill the same well, one for the targets and one for a raid's chests, so they lie
// over each other and the handler gets a reference to each.
void addDetails(Object& panel, ResultScreenHandler& page) {
    Object& cards = well(panel, at({0, 14}, {800, 200}));
    page.objctiveDetails = targetStrip(cards, filling(), CardUse::Result, ObjectiveHandler::MostTargets).object();
    auto& chests = targetStrip(cards, filling(), CardUse::Result, PlayerProfile::TressuresWithCoins);
    chests.isRaidUi = true;
    page.raidDetails = chests.object();
}

/// Gives the reason and the amount.
std::pair<Ref<Text>, Ref<Text>> bonusLine(Object& panel, float y) {
    // From the left edge, the reason takes 0 to 460, the amount 465 to 635 and the coin 644 to
    // 680, so widening one means moving the others.
    Object& line = box(panel, "Bonus", at({0, y}, {680, 42}));
    picture(line, "icon/coin", at(Anchor::Right, {-18, 0}, {36, 36}));
    return {bodyText(line, at(Anchor::Left, {230, 0}, {460, 40}), 27, {}, Anchor::Left),
            label(line, at(Anchor::Right, {-130, 0}, {170, 40}), 31, {}, Anchor::Right)};
}

void addButtons(Object& panel, ResultScreenHandler& page) {
    const TextButton brag =
        button(panel, "Brag", Blue, at(Anchor::Bottom, {-140, 72}, {230, 76}), [&page] { page.brag(); });
    const TextButton ok =
        button(panel, "OK", Green, at(Anchor::Bottom, {140, 72}, {230, 76}), [&page] { page.restart(); });
    page.BragText = brag.text;
    page.bragButtonBg = brag.face;
    page.OkText = ok.text;
    page.okButtonBg = ok.face;
}

}  // namespace

void buildResultPage(const MapScene& scene) {
    Object& root = scene.addPage(PAGE::ResultScreen);
    auto& page = root.add<ResultScreenHandler>();
    page.redColor = Color::hex(0xff6b5e);
    page.coinsColor = Theme::Highlight;

    Object& purse = picture(root, "ui/pill", at(Anchor::TopLeft, {126, -38}, {200, 46})).object();
    picture(purse, "icon/coin", at(Anchor::Left, {6, 0}, {52, 52}));
    page.coinsText = label(purse, at({14, 0}, {146, 34}), 25);

    Object& panel = popupPanel(root, {870, 620}, {0, -26});
    // The start scale is set inside the callback, so that a replay begins at 0.6 again and not at
    // the 1 where the last one ended.
    panel.add<TweenAnimation>().add(
        "open",
        [&panel] {
            panel.setScale(0.6f);
            return scaleTo(panel, 1.0f, 0.35s).ease(Ease::OutBack);
        },
        TweenAnimation::Play::WhileEnabled);
    page.titleText = ribbonTitle(panel);
    addTotal(panel, page);
    addDetails(panel, page);
    std::tie(page.bonusText, page.bonusCoinsText) = bonusLine(panel, -118);
    std::tie(page.remainingBonusText, page.remainingBonusCoinsText) = bonusLine(panel, -164);
    addButtons(panel, page);
    // Two badges are built at the same place. The handler keeps the text and the tag of the first,
    // and the tag of the second.
    page.multiplierText = betBadge(panel);
    page.multiplerstart = page.multiplierText->object().parent();
    page.multiplerTransform = betBadge(panel).object().parent();
}

}  // namespace zephrun

/*
 * Builds a building's card in four forms: for the build menu, an objective, the attack display and
 * the result. buildingCard creates an empty card of size zero and passes it to the builder for its
 * use. Each builder calls addFace first, which sizes the card and creates the window that the
 * chest and the question mark are placed in. The other helpers add only the parts that form needs,
 * so not all of the component's fields are set on every card.
 */
#include "scenes/shared/BuildingCard.h"

#include "core/base/AnimatorConstants.h"
#include "platform/motion/Animator.h"
#include "village/build/BuildMenu.h"
#include "village/build/StarHandler.h"
#include "widgets/Widgets.h"

namespace zephrun {

namespace {

constexpr Color Sky = Color::hex(0xbfe6fb);

/// The card's ground and its window on the building; gives the ground, which holds all other parts.
Object& addFace(BuildingDetailHandler& card, Vec2 size, float margin, float windowHeight) {
    // The window keeps the margin at both sides and the top. A card of 196 with a margin of 10
    // gets a window 176 wide.
    card.object().setSize(size);
    card.background = picture(card.object(), "ui/card", sized(size));
    Object& face = card.background->object();
    Image& window = picture(face, "ui/rounded",
                            at(Anchor::Top, {0, -margin - windowHeight / 2}, {size.x - 2 * margin, windowHeight}));
    window.color = Sky;
    // Cards narrower than 140 get thinner borders: at 90 the scale is about 0.64, while at 140 and
    // above it stays 1.
    card.background->borderScale = window.borderScale = std::min(1.0f, size.x / 140);
    picture(window.object(), "ui/glow", filling());
    card.img = emptyPicture(window.object(), filling(margin / 3));
    return face;
}

void addChest(BuildingDetailHandler& card) {
    // The chest goes into the window beside the building's picture, so addFace must have set img
    // before. It starts hidden.
    Image& chest = picture(*card.img->object().parent(), "icon/chest-open", filling(2));
    card.tressureBox = chest.object();
    card.tresureBoxAnimator = chest.object().add<Animator>();
    // Both states share this pop from 0.4 over 1.15 to 1, and differ only in the picture they put
    // on the chest.
    const auto look = [&chest](const char* name) {
        return Clip(0.3s).picture(chest, sprite(name)).scale(chest.object(), {{0s, 0.4f}, {0.2s, 1.15f}, {0.3s, 1}});
    };
    card.tresureBoxAnimator->when(AnimatorConstants::State, AnimatorConstants::TRESsURE_COINS, look("icon/chest-open"))
        .when(AnimatorConstants::State, AnimatorConstants::TRESsURE_EMPTY, look("icon/chest-empty"));
    chest.object().setActive(false);
}

void addReward(BuildingDetailHandler& card, Object& face, float height, float size) {
    // The height is that of the text's centre above the card's lower edge, and its box is 8 higher
    // than the letters.
    card.rewardtext = withIcons(label(face, at(Anchor::Bottom, {0, height}, {face.size().x - 20, size + 8}), size));
    card.rewardtext->gradient = Theme::GoldText;
}

void addStars(BuildingDetailHandler& card, Object& face) {
    Object& stars = row(face, at(Anchor::Bottom, {0, 138}, {176, 34}), 1).object();
    card.starCountHadler = stars.add<StarHandler>();
    for (int i = 0; i < BuildMenu::maxBuildings; ++i) {
        Object& socket = picture(stars, "icon/star-empty", sized({34, 34})).object();
        // The empty star is the parent of the full one, so it remains visible when only the full
        // star is hidden. Only the full stars are handed to the component, from first to last.
        card.starCountHadler->starImages.push_back(picture(socket, "icon/star", filling(-1)));
    }
}

/// A question mark until the target shows, and the splinters of a card that holds none.
void addSuspense(BuildingDetailHandler& card, Object& face) {
    Text& mark = label(*card.img->object().parent(), filling(), 96, "?");
    mark.gradient = Theme::GoldText;
    keepPulsing(mark.object(), 1.15f, 0.35s);
    // The splinters hang on the card and not on the face, so they neither turn nor scale with it
    // when it cracks.
    auto& splinters = box(card.object(), "Splinters", sized(Vec2(0)))
                          .add<ParticleSystem>(ParticleSettings{.pictures = {sprite("fx/plank"), sprite("fx/brick")},
                                                                .colors = {Color::hex(0xfff6df), Sky},
                                                                .area = {60, 90},
                                                                .lifetime = 0.55f,
                                                                .speed = {150, 420},
                                                                .gravity = {0, -900},
                                                                .size = {22, 46},
                                                                .rotation = {0, 360},
                                                                .spin = {-500, 500}});
    card.crackAnimator = card.object().add<Animator>();
    // The looping clip serves as a steady update. It shows the question mark only while neither
    // the building's picture nor the chest is visible, and scales the face to the card's current
    // size, so a card at half of LayoutSize draws its face at half scale. It reads tressureBox, so
    // addChest must run before this.
    card.crackAnimator->play(Clip(1s).loop().track([&card, &mark, &face](float) {
        mark.setEnabled(!card.img->enabled() && !card.tressureBox->activeSelf());
        face.setScale(card.object().size() / BuildingDetailHandler::LayoutSize);
    }));
    // The crack ends with the face turned to 40, and the idle state is what turns it back to 0.
    // The splinters burst out at the very start of the crack.
    card.crackAnimator->when(AnimatorConstants::State, AnimatorConstants::CRACK_IDLE, Clip().rotation(face, {{0s, 0}}))
        .when(AnimatorConstants::State, AnimatorConstants::CRACK,
              Clip(0.6s).rotation(face, {{0s, 0}, {0.1s, 9}, {0.2s, -9}, {0.6s, 40}}).event(0s, [&splinters] {
                  splinters.emit(24);
              }));
}

void forBuildMenu(BuildingDetailHandler& card) {
    Object& face = addFace(card, {196, 350}, 10, 178);
    addStars(card, face);
    card.txt = withIcons(bodyText(face, at(Anchor::Bottom, {0, 99}, {176, 34}), 27));
    card.txt->style.font = Theme::headingFont();
    card.txt->style.wrap = false;
    card.isShowText = true;
    // The button gets an empty action here, so this builder gives a click nothing to do.
    const TextButton buy = button(face, "Buy", Gold, at(Anchor::Bottom, {0, 46}, {168, 64}), {});
    card.buttonBg = buy.face;
    card.buttonText = buy.text;
    buy.text.outlineColor = Theme::Outline;
}

void forObjective(BuildingDetailHandler& card) {
    Object& face = addFace(card, BuildingDetailHandler::LayoutSize, 10, 160);
    // Only this form hands its own object over as layoutElement, and only here does the face
    // follow changes of the card's size.
    card.layoutElement = card.object();
    addChest(card);
    card.txt = label(face, at(Anchor::BottomRight, {-40, 84}, {56, 36}), 30);
    addReward(card, face, 37, 27);
    addSuspense(card, face);
}

void forAttackHud(BuildingDetailHandler& card) {
    Object& face = addFace(card, {90, 98}, 5, 84);
    card.isIngameHUdControl = card.isShowText = true;
    addChest(card);
    card.txt = label(face, at(Anchor::BottomLeft, {25, 17}, {42, 26}), 22);
}

void forResult(BuildingDetailHandler& card) {
    Object& face = addFace(card, {140, 172}, 8, 116);
    card.isShowText = true;
    addChest(card);
    card.txt = label(face, at(Anchor::BottomLeft, {34, 64}, {48, 28}), 24);
    addReward(card, face, 28, 22);
}

}  // namespace

BuildingDetailHandler& buildingCard(Object& parent, CardUse use) {
    // The builders are picked by the numeric value of use, so their order has to match the order
    // of CardUse. A new use needs an entry here too, or the index would run past the end.
    constexpr void (*Builders[])(BuildingDetailHandler&) = {forBuildMenu, forObjective, forAttackHud, forResult};
    auto& card = box(parent, "Card", sized(Vec2(0))).add<BuildingDetailHandler>();
    Builders[static_cast<size_t>(use)](card);
    return card;
}

}  // namespace zephrun

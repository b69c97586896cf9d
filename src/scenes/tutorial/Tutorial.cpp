/*
 * Builds the tutorial's screens from a script and gives their parts to one FtueManager. Each
 * script step becomes a data entry and a short clip, both under the step's number, which is also
 * its ACTION_TO_DO value. The help canvas has a single card that the clips rearrange from step to
 * step, while the action canvas has its own animator with a looping prompt for four steering
 * states. Steps name their targets, which are looked up while the tutorial is built, so those
 * objects must exist by then.
 */
#include "core/base/AnimatorConstants.h"
#include "core/sound/SoundManager.h"
#include "core/tutorial/FtueManager.h"
#include "formats/TutorialScript.h"
#include "platform/data/Log.h"
#include "platform/motion/Animator.h"
#include "platform/storage/Folders.h"
#include "scenes/attack/AttackScene.h"

namespace zephrun {

namespace {

using Script = TutorialScript;
using enum ACTION_TO_DO;

constexpr Vec2 CardSize{800, 176}, SlimCardSize{800, 120};
constexpr float LightShade = 0.2f;

/// What differs from one help screen to the next.
struct HelpScreen {
    // References to the parts that the clips change. A copy of the struct still refers to the same
    // objects, so a clip can keep one after the builder has returned.
    Object& card;
    Object& praise;
    Object& steering;
    Backdrop& shade;
};

// An empty name means that the step points at nothing and gives null without a report. A name that
// cannot be found is logged, so that a misspelt script entry shows up.
Object* findTarget(const std::string& name) {
    if (name.empty()) return nullptr;
    // The screens that open later have controls of the same names, but are not built yet.
    Object* target = Object::root().find(name);
    if (!target) Log::fault("the tutorial points at \"" + name + "\", which the scene lacks");
    return target;
}

// Translates one script step into the manager's data. The number is cast straight to ACTION_TO_DO,
// so the script must list its steps in the order of that enum.
FtueData describe(const Script::Step& step, int number) {
    using enum Script::Look;
    FtueData help;
    help.action = static_cast<ACTION_TO_DO>(number);
    // The look decides which canvas and parts are used: Prompt takes the action canvas, Silent
    // neither canvas, and the others the help card. Dimmed has the OK button and the dark, Clear
    // the button alone, Spotlight the dark alone.
    help.showUi = step.look != Prompt && step.look != Silent;
    help.enableHelperActionCanvas = step.look == Prompt;
    help.hasOkButtonOn = step.look == Dimmed || step.look == Clear;
    help.hasBlackAplha = step.look == Dimmed || step.look == Spotlight;
    help.actionObjctRect = help.handObjectRectTransorm = findTarget(step.target);
    help.rotation = step.rotation;
    for (const auto& [type, row, col] : step.buildings) {
        help.factoriesToBuild.push_back({static_cast<BuildingType>(type), row, col});
    }
    return help;
}

/// A round control is lit through a round hole.
float holeRadius(const Ref<Object>& target) {
    constexpr float Rounded = 22;
    // A square target counts as round: 90 x 90 gives a radius of 45, while 200 x 90, or no target,
    // gives 22.
    return target && target->size().x == target->size().y ? target->size().x / 2 : Rounded;
}

Clip showing(const Script::Step& step, const FtueData& help, const HelpScreen& screen, Text& message) {
    const bool hasPurse = help.action == ASK_TO_PLANT_A_BUilding;
    // Room kept free to the right of the message: 262 for the purse, 190 for the OK button, 36
    // when the card holds neither. The purse is tested first, so its step gets 262 whatever its
    // look.
    const float margin = hasPurse ? 262 : help.hasOkButtonOn ? 190 : 36;
    // The layout runs when the clip starts, long after the script and the HelpScreen have gone out
    // of scope, so step, screen and target are copied. The message is held by reference because it
    // is a part of the card.
    const auto arrange = [step, screen, &message, margin, target = help.actionObjctRect] {
        switch (step.card) {
            case Script::Side::Bottom: screen.card.place(Anchor::Bottom, {-30, 186}, CardSize); break;
            case Script::Side::Middle: screen.card.place(Anchor::Center, {20, 0}, CardSize); break;
            case Script::Side::High: screen.card.place(Anchor::Top, {20, -184}, SlimCardSize); break;
            case Script::Side::Top: screen.card.place(Anchor::Top, {20, -72}, SlimCardSize); break;
        }
        message.object().stretch(128, 22, margin, step.praise ? 36 : 22);
        // Only a spotlight needs the dark.
        if (step.look == Script::Look::Dimmed) screen.shade.color.a = LightShade;
        screen.shade.holeRadius = holeRadius(target);
    };
    // The layout comes at time zero, so the card is already in its place when it pops from 0.8 to
    // 1.04 and settles at 1.
    return Clip(0.35s)
        .event(0s, arrange)
        .show(screen.praise, step.praise)
        .show(screen.steering, step.showSteering)
        .scale(screen.card, {{0s, 0.8f}, {0.2s, 1.04f}, {0.35s, 1}});
}

/// The steering button, in its place, with a hand that holds it.
Object& steeringDemo(Object& parent) {
    Object& demo = picture(parent, "ui/steer", SteerPlace).object();
    tappingHand(demo, sized({0, 0}), -160);
    return demo;
}

// Fills in the manager's help canvas, which stays disabled for now, and returns just the parts
// that differ between steps, for showing() to use.
HelpScreen addHelpScreen(Object& root, FtueManager& tutorial) {
    tutorial.ftueUiCanvas = screenCanvas(root, "Help screen", CanvasOrder::Tutorial);
    tutorial.ftueUiCanvas->setEnabled(false);
    Object& screen = tutorial.ftueUiCanvas->object();
    tutorial.helpAnimator = screen.add<Animator>();
    Backdrop& shade = dimmer(screen);
    tutorial.blackAlphaImage = shade;
    tutorial.blackAlpha = Theme::Dim.withAlpha(0.5f);
    tutorial.fireworks = box(screen, "Fireworks", at(Anchor::Top, {0, 20}, {0, 0}))
                             .add<ParticleSystem>(ParticleSettings{
                                 .pictures = {sprite("fx/confetti"), sprite("fx/star")},
                                 .colors = {Theme::Highlight, Theme::Good, Theme::Bad, ClockwiseColor, Colors::White},
                                 .rate = 30,
                                 .burst = 40,
                                 .loop = true,
                                 .area = {640, 10},
                                 .lifetime = {2, 3},
                                 .speed = {120, 420},
                                 .direction = {230, 310},
                                 .gravity = {0, -120},
                                 .sway = 24,
                                 .size = {16, 30},
                                 .rotation = {0, 360},
                                 .spin = {-300, 300},
                                 .maxParticles = 220});

    Object& card = popupPanel(screen, CardSize);
    // As tall as the card, whichever size that has.
    Object& mascot = box(card, "Mascot").stretch(-48, 4, CardSize.x - 108, 0);
    keepBobbing(picture(mascot, "ui/logo-tornado", filling()).object(), {0, 8}, 0.7s);
    tutorial.messegeText = bodyText(card, filling(), 28);
    // A sentence that only just spills over would leave its last word alone on a line.
    tutorial.messegeText->style.balance = true;
    tutorial.goodJObText = ribbonTitle(card);
    // The ribbon is the parent of its text, and it is the whole ribbon that has to be placed and
    // shown or hidden.
    Object& praise = *tutorial.goodJObText->object().parent();
    praise.place(Anchor::Top, {0, 10}, {400, 84});
    const TextButton ok = button(card, "OK", Green, at(Anchor::Right, {-106, 0}, {144, 80}), [&tutorial] {
        SoundManager::Play(SOUND::SOUND_TAP);
        tutorial.helpAction(false);
    });
    tutorial.buttonObject = ok.object;
    tutorial.buttonText = ok.text;

    Object& purse = picture(card, "ui/pill", at(Anchor::Right, {-132, 2}, {190, 48})).object();
    picture(purse, "icon/coin", at(Anchor::Left, {6, 0}, {50, 50}));
    tutorial.coinsTextHelpUi = label(purse, at({14, 0}, {146, 32}), 26);
    tutorial.handObjectRectTransform = tappingHand(screen, sized({0, 0}));
    return {card, praise, steeringDemo(screen), shade};
}

// Builds the plate at the top, the ring and the hand for steering lessons, then registers one clip
// for each steering state.
void addActionPrompt(Object& root, FtueManager& tutorial) {
    tutorial.actionHelperCanvas = screenCanvas(root, "Action prompt", CanvasOrder::Tutorial);
    tutorial.actionHelperCanvas->setEnabled(false);
    Object& screen = tutorial.actionHelperCanvas->object();
    Object& plate = picture(screen, "ui/pill", at(Anchor::Top, {0, -72}, {780, 96})).object();
    Image& sense = picture(plate, "tornado/arrow", at(Anchor::Left, {58, 0}, {72, 72}));
    Text& message = label(plate, at({36, 0}, {640, 80}), 29);
    message.style.wrap = true;
    message.style.balance = true;
    tutorial.actionHelpMessege = message;

    // In the steering button's place but 1.3 times its size, so that the ring shows around the
    // button.
    Image& gauge = picture(screen, "ui/ring", at(SteerPlace.anchor, SteerPlace.offset, SteerPlace.size * 1.3f));
    gauge.color = AnticlockwiseColor;
    gauge.fill = Image::Fill::Clockwise;
    tutorial.fillCircleImage = gauge;
    Object& hand = tappingHand(screen, SteerPlace, -160);

    tutorial.actionHelpAnimator = screen.add<Animator>();
    // Registers one state. With hold the arrow takes the anticlockwise colour, is mirrored and
    // turns the positive way; without it, the clockwise colour and the negative way. The plate's
    // pop plays once, and then the arrow spins in a loop.
    const auto look = [&](ACTION_TO_DO state, bool hold, bool withHand, bool withGauge) {
        const Color color = hold ? AnticlockwiseColor : ClockwiseColor;
        Clip spin = Clip(1.2s).loop().track(
            [&sense, hold](float turned) { sense.object().setRotation((hold ? 360 : -360) * turned); });
        tutorial.actionHelpAnimator->when(AnimatorConstants::State, static_cast<int>(state),
                                          Clip(0.2s)
                                              .show(hand, withHand)
                                              .show(gauge.object(), withGauge)
                                              .color(sense, {{0s, color}})
                                              .color(message, {{0s, mix(color, Colors::White, 0.5f)}})
                                              .squash(sense.object(), {{0s, {hold ? -1 : 1, 1}}})
                                              .scale(plate, {{0s, 1.12f}, {0.2s, 1}})
                                              .then(std::move(spin)));
    };
    // The flags are hold, hand and gauge. The hand appears in the second and fourth states, the
    // gauge in the second and third.
    look(TORNADO_CLOCKWISE_ACTION, false, false, false);
    look(TORNADO_ANTI_CLOCKWISE, true, true, true);
    look(TORNADO_ANTI_CLOCKWISE_ACTION, true, false, true);
    look(TORNADO_VARY_TIME_OF_TAP_ACTION, true, true, false);
}

}  // namespace

void buildTutorial(const MapScene&) {
    const Script script = Script::read(Resources::json("tutorial"));
    Object& root = Object::create("Tutorial");
    auto& tutorial = root.add<FtueManager>();
    // Entry i belongs to step i. The list is completed before the clips are made, since showing()
    // reads the entry with the same number.
    for (int i = 0; i < Script::StepCount; ++i) tutorial.data.push_back(describe(script.steps[i], i));

    const HelpScreen screen = addHelpScreen(root, tutorial);
    addActionPrompt(root, tutorial);
    for (int i = 0; i < Script::StepCount; ++i) {
        const Clip clip = showing(script.steps[i], tutorial.data[i], screen, *tutorial.messegeText);
        tutorial.helpAnimator->when(AnimatorConstants::State, i, clip);
    }
}

}  // namespace zephrun

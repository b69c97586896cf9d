/*
 * Builds what moves above the village: snow and rain attached to the camera, birds and butterflies
 * as templates for their generator, and the cloud curtain. Weather is made inactive and kept as
 * handles on the camera controller. The curtain is driven by the State of the animator that
 * buildClouds returns: each state runs a clip from Curtain::moveTo, and the clips share the
 * curtain's current opening and last goal, so one move can take over from another.
 */
#include "core/base/AnimatorConstants.h"
#include "core/base/LayerConstants.h"
#include "platform/draw/Camera.h"
#include "platform/draw/Screen.h"
#include "platform/motion/Ease.h"
#include "scenes/village/PieceParts.h"
#include "scenes/village/VillageScene.h"
#include "scenes/village/WorldParticles.h"
#include "village/ambient/BirdsGenerator.h"
#include "village/camera/CameraController.h"
#include "widgets/Widgets.h"

namespace zephrun {

namespace {

/// Enough sky for the widest view, from its middle.
constexpr Vec2 WeatherArea{30, 15};
constexpr int WeatherOrder = 20, FlierOrder = 10;

Object& addWeather(CameraController& camera, std::string name, ParticleSettings settings) {
    // With prewarm the sky is already full when the weather is switched on, instead of filling up
    // from empty.
    settings.loop = settings.playOnEnable = settings.prewarm = true;
    // Born around the camera and then left in the world, so that a pan moves through it.
    settings.worldSpace = settings.wraps = true;
    settings.area = WeatherArea;
    settings.fadeIn = 0.15f;
    // Enough for the rain: 700 drops a second that live at most 0.6s make 420. Snow, at 90 a
    // second and 4s on average, needs about 360.
    settings.maxParticles = 420;
    ParticleSystem& weather = addParticles(camera.object(), std::move(name), std::move(settings), {0, 2});
    weather.sortingOrder = WeatherOrder;
    // Off at first; activating the returned object is what starts it, through playOnEnable.
    weather.object().setActive(false);
    return weather.object();
}

// Expects numbered pictures: the body starts with "-1", and the templates below ask for the
// further frames by the same name.
SpriteRenderer& addFlier(Object& object, const std::string& name) {
    object.name = name;
    auto& body = object.add<SpriteRenderer>(sprite(name + "-1"));
    body.sortingLayer = LayerConstants::Layer_Sky;
    body.sortingOrder = FlierOrder;
    return body;
}

Template<Bird> birdTemplate(std::string name) {
    return [name](Object& object) -> Bird& {
        SpriteRenderer& body = addFlier(object, name);
        // The half-open picture appears twice in the loop, so the wings pass through it both
        // closing and opening. State 1 holds them spread.
        const Sprite spread = body.sprite, half = sprite(name + "-2"), folded = sprite(name + "-3");
        auto& bird = object.add<Bird>();
        bird.anim =
            object.add<Animator>()
                .when(AnimatorConstants::State, 0, Clip(0.44s).loop().frames(body, {spread, half, folded, half}))
                .when(AnimatorConstants::State, 1, Clip().picture(body, spread));
        return bird;
    };
}

Template<ButterFly> butterflyTemplate(std::string name) {
    return [name](Object& object) -> ButterFly& {
        SpriteRenderer& body = addFlier(object, name);
        // Needs no states: two frames alternate without end.
        object.add<Animator>().play(Clip(0.3s).loop().frames(body, {body.sprite, sprite(name + "-2")}));
        auto& butterfly = object.add<ButterFly>();
        butterfly.sp = body.sprite;
        return butterfly;
    };
}

/// How far the clouds part around the objective page.
constexpr float Ajar = 0.68f;

/// Two banks of cloud that meet in the middle of the screen.
class Curtain : public Component {
public:
    Ref<Canvas> canvas;
    Ref<Object> leftBank, rightBank;

    /// To an opening from 0, closed, to 1, out of sight.
    Clip moveTo(float goal, Seconds time) {
        Clip clip(time);
        // `from` and `last` belong to this clip, while heading and opening are shared by all
        // moves. Starting `last` at 1 makes the very first call count as a start.
        clip.track([this, goal, from = 0.0f, last = 1.0f](float progress) mutable {
            // Progress that hasn't grown means the clip was started again, and a different heading
            // means another move ran in between; both call for a new starting point. Once the clip
            // rests at its end this holds as well, but there the mix gives the goal whatever
            // `from` is.
            if (progress <= std::exchange(last, progress) || goal != heading) from = startFor(goal);
            // Only after startFor, which needs the goal of the move before this one.
            heading = goal;
            open(glm::mix(from, goal, eased(Ease::InOutSine, progress)));
        });
        return clip;
    }

private:
    /// A new map may be there before the banks have met; they part from the middle all the same, to hide the cut.
    float startFor(float goal) const { return goal > 0 && heading != Ajar ? 0 : opening; }

    void open(float share) {
        constexpr float Overhang = 440;
        opening = share;
        // At 1 each bank has moved half a screen plus the overhang: 1400 on a screen 1920 wide,
        // and 952 when ajar. The size is read on every call, so a change of screen counts from the
        // next step.
        const Vec2 away{share * (Screen::size().x / 2 + Overhang), 0};
        leftBank->setAnchoredPosition(-away);
        rightBank->setAnchoredPosition(away);
        // Stops drawing the clouds once they are out of sight, and brings them back as soon as a
        // move closes them again.
        canvas->setEnabled(share < 0.999f);
    }

    // Both 0, as the curtain starts closed.
    float opening = 0, heading = 0;
};

/// `side` is -1 for the left one and 1 for the right.
Object& addCloudBank(Object& screen, float side) {
    constexpr int Rows = 4;
    constexpr Vec2 CloudSize{1360, 850};
    constexpr Color Low = Color::hex(0xf0f7ff), High = Color::hex(0xa9d4fb);
    Object& bank = box(screen, "Bank");
    // Starting one picture apart keeps the two banks from showing the same cloud side by side:
    // from the top row down, the left takes 2, 3, 1, 2 and the right 3, 1, 2, 3.
    int turn = side > 0 ? 1 : 0;
    for (int row = Rows - 1; row >= 0; --row) {
        const Vec2 anchor{0.5f + side * 0.23f, static_cast<float>(row) / (Rows - 1)};
        // Even rows move 50 outwards and odd rows 30 inwards, which breaks up the straight edge.
        // The right bank also sits 30 higher and the left 30 lower, so their rows don't line up.
        const Vec2 stagger{side * (row % 2 == 0 ? 50 : -30), side * 30};
        Image& cloud = picture(bank, "ui/cloud-" + std::to_string(++turn % 3 + 1), at(anchor, stagger, CloudSize));
        // Bluer towards the top, or the closed curtain would be one white glare.
        cloud.color = mix(Low, High, anchor.y);
    }
    return bank;
}

}  // namespace

void buildWeather(CameraController& camera) {
    camera.snowObject = addWeather(camera, "Snow",
                                   {.pictures = {sprite("fx/snowflake")},
                                    .colors = {Colors::White.withAlpha(0.95f)},
                                    .rate = 90,
                                    .lifetime = {3, 5},
                                    .speed = {1.2f, 2.2f},
                                    .direction = {250, 270},
                                    .sway = 0.35f,
                                    .swayRate = 0.3f,
                                    .size = {0.28f, 0.55f},
                                    .spin = {-50, 50}});
    // Straight down is 270, so the drops fall 12 degrees off the vertical; the rotation of -12
    // tilts each picture by the same angle, along its path.
    camera.rainEffect = addWeather(camera, "Rain",
                                   {.pictures = {sprite("fx/raindrop")},
                                    .colors = {Color::hex(0xeaf4ff, 0.8f)},
                                    .rate = 700,
                                    .lifetime = {0.35f, 0.6f},
                                    .speed = {15, 19},
                                    .direction = 258,
                                    .size = {0.14f, 0.21f},
                                    .rotation = -12});
}

void buildBirds() {
    auto& generator = Object::create("Birds").add<BirdsGenerator>();
    generator.maxBirds = 8;
    generator.maxButterFlys = 16;
    generator.bird1 = birdTemplate("world/bird-a");
    generator.bird2 = birdTemplate("world/bird-b");
    generator.butterFly1 = butterflyTemplate("world/butterfly-a");
    generator.butterFly2 = butterflyTemplate("world/butterfly-b");
    // These bounds are centred on x 0 and y 36.5, close to the middle of the islands.
    generator.ClampMinX = -32;
    generator.ClampMaxX = 32;
    generator.ClampMinY = 20;
    generator.ClampMaxY = 53;
}

// The curtain and its animator share one object, so the clips, which hold a pointer to the
// curtain, live alongside it.
Animator& buildClouds() {
    Canvas& canvas = screenCanvas(Object::create("Sky"), "Clouds", CanvasOrder::Clouds);
    auto& curtain = canvas.object().add<Curtain>();
    // Curtain::open uses these three references unchecked, so they are set before a clip can run.
    curtain.canvas = canvas;
    curtain.leftBank = addCloudBank(canvas.object(), -1);
    curtain.rightBank = addCloudBank(canvas.object(), 1);
    return canvas.object()
        .add<Animator>()
        .when(AnimatorConstants::State, AnimatorConstants::CLOUD_FILL, curtain.moveTo(0, 0.5s))
        .when(AnimatorConstants::State, AnimatorConstants::CLOUD_FALL_BACK, curtain.moveTo(1, 0.9s))
        .when(AnimatorConstants::State, AnimatorConstants::CLOUD_FALL_SEMI, curtain.moveTo(Ajar, 0.7s));
}

}  // namespace zephrun

/*
 * Plays a short animated scene over the game and reports whether it was watched to the end.
 * playTrailer opens a sheet and puts the Film on the same object, so destroying that object
 * removes both. Every frame is worked out from age(), the real time since the film was made, so a
 * slow or skipped frame does not shift the scene. The close button, the back key and the end of
 * the film all go through Film::close.
 */
#include "sdk/local/Trailer.h"

#include <cmath>

#include "sdk/local/Sheet.h"
#include "sdk/local/Translation.h"

namespace zephrun::sdk {

namespace {

constexpr float Length = 5;
/// How long the tick stays after the countdown.
constexpr float Afterglow = 0.6f;
// The order is the order on the ground, from left to right.
constexpr const char* Loot[] = {"icon/coin",   "icon/village", "icon/star", "icon/coin",         "icon/gift",
                                "icon/energy", "icon/coin",    "icon/shop", "icon/chest-closed", "icon/star"};

/// A tornado crosses the screen and whirls up all that lies in its way. It runs on real time, as the game may stand.
class Film : public Component {
public:
    // Must be set before close can run; playTrailer does so right after adding the film.
    std::function<void(bool watched)> closed;

    void close() {
        object().destroy();
        // Watched means that the countdown has run out. Closing at 4.9 seconds gives false;
        // closing at 5.2, while the tick is showing, gives true.
        closed(age() >= Length);
    }

protected:
    void onCreate() override {
        buildStage();
        buildControls();
        // Puts everything in its place for age zero, so nothing is seen where buildStage left it.
        onStep();
    }

    void onStep() override {
        // Stops at 1, so the tornado stays at the right edge during the afterglow.
        const float progress = std::min(age() / Length, 1.0f);
        const Vec2 foot{glm::mix(-470.0f, 470.0f, progress), -240};
        tornado_->setAnchoredPosition(foot);
        tornado_->setRotation(7 * std::sin(age() * 6));
        tornado_->setScale(0.7f + 0.5f * progress);
        for (size_t i = 0; i < loot_.size(); ++i) whirl(*loot_[i], i, foot);
        // With three slogans, the text changes at a third and at two thirds of the film. A
        // progress of 1 would give index 3, hence the limit to the last one.
        slogan_->setText(slogans_[std::min(static_cast<size_t>(progress * slogans_.size()), slogans_.size() - 1)]);

        ring_->fillAmount = 1 - progress;
        // Rounds up, so it starts at 5 and shows 1 for the whole last second: at 3.2 seconds, 1.8
        // are left and it reads 2. The tick then takes its place.
        countdown_->setText(progress < 1 ? std::to_string(static_cast<int>(std::ceil(Length - age()))) : "");
        tick_->setActive(progress >= 1);
        if (age() >= Length + Afterglow) close();
    }

private:
    float age() const { return static_cast<float>(Time::realNow() - start_); }

    // Blends a thing from its spot on the ground into an orbit around the tornado, by how far the
    // foot has come past it.
    void whirl(Object& thing, size_t index, Vec2 foot) const {
        const float place = static_cast<float>(index);
        // The ten things lie from -400 to 365, 85 apart, with every second one 22 lower.
        const Vec2 ground{-400 + 85 * place, -225 - 22.0f * (index % 2)};
        // Grows from 0, when the foot is 90 short of the thing, to 1, when it is 30 past. The
        // thing at -60 lifts off at -150 and is fully caught at -30. The last one, at 365, is
        // caught at 395, before the foot stops at 470.
        const float caught = glm::clamp((foot.x - ground.x + 90) / 120, 0.0f, 1.0f);
        // Each index starts 2.4 radians further round, which keeps the things from flying in a
        // clump.
        const float turn = age() * 5 + place * 2.4f;
        // Later things circle wider and higher, from a half-width of 90 to one of 198, which
        // follows a funnel's shape.
        const Vec2 orbit = foot + Vec2(std::cos(turn) * (90 + 12 * place), 70 + 27 * place + 24 * std::sin(turn));
        thing.setAnchoredPosition(glm::mix(ground, orbit, caught));
        // The tilt grows with the catch, so a thing on the ground lies straight.
        thing.setRotation(caught * 30 * std::sin(turn));
    }

    // Builds from back to front: the sky and rays first, the tornado and the loot last.
    void buildStage() {
        Object& screen = object();
        dimmer(screen, Color::hex(0x3fa9f0));
        rays(screen, at({0, 200}, {1500, 1500}), Colors::White.withAlpha(0.35f));
        keepBobbing(picture(screen, "ui/cloud-1", at({-480, 130}, {320, 200})).object(), {40, 0}, 3s);
        keepBobbing(picture(screen, "ui/cloud-2", at({490, 60}, {280, 175})).object(), {-40, 0}, 3s);
        Image& hill = picture(screen, "ui/circle", at({0, -620}, {3600, 900}));
        hill.fit = Image::Fit::Stretch;
        hill.color = Theme::Good;
        keepPulsing(picture(screen, "ui/logo", at({0, 230}, {480, 150})).object(), 1.05f);
        slogan_ = label(screen, at({0, 125}, {700, 56}), 44);
        // The pivot is at the foot, so that swaying and growing leave the tip on its path.
        tornado_ = picture(screen, "ui/logo-tornado", sized({300, 325})).object().setPivot(Anchor::Bottom);
        for (const char* icon : Loot) loot_.push_back(picture(screen, icon, sized({72, 72})).object());
    }

    void buildControls() {
        Object& clock = picture(object(), "ui/circle", at(Anchor::TopLeft, {62, -62}, {80, 80})).object();
        clock.get<Image>()->color = Sheet::Ink;
        ring_ = picture(clock, "ui/ring", filling(4));
        ring_->color = Theme::Highlight;
        ring_->fill = Image::Fill::Anticlockwise;
        countdown_ = label(clock, filling(16), 38);
        tick_ = picture(clock, "icon/tick", filling(14)).object();
        roundButton(object(), "Close", Red, "icon/close", at(Anchor::TopRight, {-56, -56}, {64, 64}),
                    [this] { close(); });
        Object& note = sheetBox(object(), at(Anchor::Bottom, {0, 36}, {860, 44}), Sheet::Ink.withAlpha(0.85f));
        sheetText(note, filling(6), 21,
                  translated("A local video stands in for an advertisement. Close it early and you earn nothing."))
            .color = Colors::White;
    }

    const std::vector<std::string> slogans_{translated("Build your village!"), translated("Steer the storm!"),
                                            translated("Grab the loot!")};
    // Taken from the real clock when the film is made; the age counts from here.
    double start_ = Time::realNow();
    Ref<Object> tornado_, tick_;
    std::vector<Ref<Object>> loot_;
    Ref<Text> slogan_, countdown_;
    Ref<Image> ring_;
};

}  // namespace

void playTrailer(std::function<void(bool watched)> closed) {
    // The handler finds the film through the sheet's object, so the back key acts just as the
    // close button does.
    Sheet& sheet = Sheet::open("Video", [](Sheet& self) { self.object().get<Film>()->close(); });
    sheet.object().add<Film>().closed = std::move(closed);
}

}  // namespace zephrun::sdk

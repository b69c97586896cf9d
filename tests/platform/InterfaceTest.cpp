/*
 * Drives the interface with posted pointer, text and key events and compares what was logged or
 * laid out with what a user would expect. Buttons write their names to the fixture's log, so the
 * order and number of entries show which control took a tap. Frames must run before the outcome of
 * an event is read, which the tap helper does itself and the other posts leave to the test. The
 * last test sets colliders in the scene against the interface above them.
 */
#include "platform/ui/Interface.h"

#include "platform/Stage.h"
#include "platform/draw/Camera.h"
#include "platform/draw/Screen.h"
#include "platform/physics/Collider.h"
#include "platform/ui/Backdrop.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Layout.h"
#include "platform/ui/ScrollList.h"
#include "platform/ui/Text.h"

namespace {

using Kind = InputEvent::Kind;
// Half of 1280 by 720, the window size in which the tests place their controls.
constexpr Vec2 Middle{640, 360};

struct Controls : Stage {
    Object& button(Object& parent, const std::string& name, Vec2 anchor = Anchor::Center, Vec2 offset = Vec2(0)) {
        Object& object = parent.addChild(name).place(anchor, offset, {100, 100});
        object.add<Button>([this, name] { log.push_back(name); });
        return object;
    }
    // The tests pass 0 for a side that should set no limit: a width of 0 measures a text
    // unwrapped, a height of 0 lets it grow downwards.
    Text& text(std::string content, Vec2 size) {
        return canvas.addChild("text").setSize(size).add<Text>(
            std::move(content), TextStyle{.font = loadFont("fonts/LeagueSpartan-Bold.otf"),
                                          .size = 30,
                                          .icons = {{"Coins", sprite("icon/coin")}}});
    }

    Object& canvas = Object::create("canvas").add<Canvas>().object();
};

TEST_F(Controls, AnchorsAndThePointerAgreeInAnyWindow) {
    button(canvas, "corner", Anchor::TopRight, {-60, -60});
    for (const Vec2 window : {Vec2(1280, 720), Vec2(800, 600), Vec2(3440, 1440)}) {
        Screen::resize(window);
        // Offsets in the interface count upwards and pixels count downwards, so the button's -60
        // in y becomes +60 here. The scale turns units into pixels of this window.
        tap(Screen::fromPixel(Vec2(window.x, 0) + Vec2(-60, 60) * Screen::pixelsPerUnit()));
    }
    // The screen is shared state, so the usual size is put back for the tests that follow.
    Screen::resize(Screen::ReferenceSize);
    EXPECT_EQ(log.size(), 3u);
}

TEST_F(Controls, ABackdropBlocksAllButItsHoleWhileItsCanvasIsOn) {
    Object& left = button(canvas, "left", Anchor::Center, {-200, 0});
    button(canvas, "middle");
    auto& above = Object::create("above").add<Canvas>(1);
    // The backdrop's canvas lies above the one with the buttons, so of the first two taps just the
    // one through the hole arrives.
    above.object().add<Backdrop>().hole = left;
    tap(Middle);
    tap(left.position());
    EXPECT_EQ(Interface::reachableControls().size(), 1u);
    above.setEnabled(false);
    tap(Middle);
    EXPECT_THAT(log, ElementsAre("left", "middle"));
}

TEST_F(Controls, DraggingAListScrollsItWithoutTappingAndItsMaskHidesRows) {
    auto& list = canvas.addChild("list").setSize({100, 200}).add<ScrollList>();
    // The rows' parent starts with no height and takes it from its rows through the layout.
    list.content = list.object().addChild("rows").place(Anchor::Top, {0, 0}, {100, 0}).setPivot(Anchor::Top);
    list.content->add<Layout>(Layout::Direction::Column).fitContent = true;
    for (const char* name : {"a", "b", "c", "d"}) button(*list.content, name);
    frames(1);
    // The list shows y from 260 to 460, which has room for a and b. Row c lies at 210, where the
    // mask must keep this tap from it.
    tap(Middle - Vec2(0, 150));
    post(Kind::Press, Middle - Vec2(0, 50));
    // Dragging up by 100 moves the rows by one: c now lies at 310, where b was pressed. The
    // release must not count as a tap, so the next tap at 310 is the first to log a name.
    post(Kind::Move, Middle + Vec2(0, 50));
    frames(40);
    post(Kind::Release, Middle + Vec2(0, 50));
    frames(1);
    tap(Middle - Vec2(0, 50));
    EXPECT_THAT(log, ElementsAre("c"));
}

TEST_F(Controls, AFieldTakesWholeCharactersUpToItsLimit) {
    auto& field = canvas.addChild("field").setSize({200, 50}).add<InputField>();
    field.characterLimit = 4;
    tap(Middle);
    // The limit counts characters and not bytes. Zoë alone is 4 bytes in UTF-8, so a limit in
    // bytes would stop there, and the backspace would leave Zo.
    Input::post({.kind = Kind::Text, .text = "Zoë\nöxyz"});
    Input::post({.kind = Kind::Key, .key = Key::Backspace});
    Input::post({.kind = Kind::Key, .key = Key::Return});
    // Return has ended the editing, so this must not reach the field.
    Input::post({.kind = Kind::Text, .text = "!"});
    frames(4);
    EXPECT_EQ(field.text(), "Zoë");
}

TEST_F(Controls, TagsAreReadExceptInLiteralText) {
    // Unknown and unfinished tags stay as text, while a closing tag without its opening one
    // vanishes. In the third case the literal's bracket must not complete the size tag before it,
    // and its control character and line break turn into spaces.
    const std::pair<std::string, std::string> cases[] = {
        {"<color=red>a</color> <size=9>b</size> <a href=http://x/y>c</a>", "a b c"},
        {"1 < 2 <nonsense> </size> <color=", "1 < 2 <nonsense>  <color="},
        {"<size=" + Text::literal("99><color=red>\x03\n") + "<b>!", "<size=99><color=red>  !"},
        {"bad \xC3", "bad \xEF\xBF\xBD"}};
    for (const auto& [rich, plain] : cases) EXPECT_EQ(text(rich, {0, 0}).plainText(), plain);
    // As plain content the word is replaced by its icon, which is narrower; as literal text it
    // stays a word.
    EXPECT_LT(text("Coins", {0, 0}).contentSize().x, text(Text::literal("Coins"), {0, 0}).contentSize().x);
}

TEST_F(Controls, TextWrapsThenShrinksThenIsCutButNeverOverflows) {
    const std::string words = "a tornado in the village";
    EXPECT_GT(text(words, {200, 0}).contentSize().y, 60);
    // A room 32 high holds one line of this style. At 250 wide, shrinking is enough to fit the
    // words; at 80 it is not, and the text is cut.
    for (const auto& [room, cut] : {std::pair(Vec2(250, 32), false), {Vec2(80, 32), true}}) {
        const Text& fitted = text(words, room);
        EXPECT_EQ(fitted.isCut(), cut);
        EXPECT_TRUE((Rect{Vec2(1), room}.contains(fitted.contentSize())));
    }
}

TEST_F(Controls, ABalancedTextTakesAsManyLinesButLeavesNoWordBehind) {
    const std::string sentence = "Each building you plant will give you 1 star.";
    // All but the last word fit on one line with 2 units to spare, so plain filling leaves the
    // last word alone on the second line.
    const float justTooNarrow = text("Each building you plant will give you 1", {0, 0}).contentSize().x + 2;
    const std::pair<std::string, float> cases[] = {
        {sentence, justTooNarrow},
        {sentence + "\nCollect 25 stars to reach the next level.", justTooNarrow},
        {"A tornado in the village grows bigger and angrier with each strength it gains.", 240}};
    for (const auto& [words, width] : cases) {
        SCOPED_TRACE(words);
        Text& filled = text(words, {width, 0});
        Text& balanced = text(words, {width, 0});
        balanced.style.balance = true;
        ASSERT_GE(filled.lines().size(), 2u);
        EXPECT_EQ(balanced.lines().size(), filled.lines().size());
        EXPECT_LE(balanced.contentSize().x, filled.contentSize().x);
        EXPECT_EQ(balanced.contentSize().y, filled.contentSize().y);
        // A line with a space in it has at least two words.
        for (const std::string& line : balanced.lines()) EXPECT_NE(line.find(' '), std::string::npos) << line;
    }
    EXPECT_EQ(text(sentence, {justTooNarrow, 0}).lines().back(), "star.");
}

// Writes contacts and taps to a log it holds by reference, so the log must outlive the component.
struct Feeler : Component {
    explicit Feeler(std::vector<std::string>& log) : log(log) {}
    void onContactBegin(Collider& other) override { log.push_back("begin " + other.object().name); }
    void onContactStay(Collider&) override { log.push_back("stay"); }
    void onContactEnd(Collider&) override { log.push_back("end"); }
    void onColliderTapped() override { log.push_back("tap"); }
    std::vector<std::string>& log;
};

TEST_F(Controls, OnlyAMoverTouchesATriggerAndTheInterfaceShieldsItFromTaps) {
    Object::create("camera").add<Camera>();
    Object::create("mine").add<Collider>(Collider::ellipse({2, 1})).object().add<Feeler>(log);
    Object::create("neighbour").add<Collider>(Collider::box({2, 2}));
    Object& mover = Object::create("mover").add<Collider>(Collider::circle(0.5f), Collider::Body::Moving).object();
    // The mover's radius is 0.5. At (2, 1.2) it is within reach of the ellipse's bounding box but
    // clear of its curve; at (2.4, 0) it reaches in to 1.9, inside the half-width of 2; at the
    // origin it stays; at 9 it has left. The neighbour overlaps throughout, yet logs nothing
    // because neither of the two moves.
    for (const Vec2 place : {Vec2(2, 1.2f), Vec2(2.4f, 0), Vec2(0), Vec2(9)}) {
        mover.setPosition(place);
        frames(1);
    }
    tap(Middle);
    button(canvas, "button");
    tap(Middle);
    EXPECT_THAT(log, ElementsAre("begin mover", "stay", "end", "tap", "button"));
    // The neighbour's box ends at x = 1, so just the ellipse covers this point.
    EXPECT_EQ(Physics::collidersAt({1.5f, 0}).size(), 1u);
}

}  // namespace

/*
 * Finds what lies under the pointer on the shown screen canvases and turns presses, moves,
 * releases and the wheel into calls on controls and lists. `step` runs `dispatch`, and one shared
 * `gesture` carries a press through to its release. Hits, reachable controls and visible texts all
 * come from the same walk from bottom to top, so they agree on order and clipping.
 */
#include "platform/ui/Interface.h"

#include "platform/draw/Screen.h"
#include "platform/input/Input.h"
#include "platform/scene/Guard.h"
#include "platform/ui/CanvasWalk.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ScrollList.h"
#include "platform/ui/Text.h"

namespace platform::Interface {

namespace {

/// What the pointer has been doing since its press.
struct Gesture {
    // Kept apart from `control`, since a plain drawable can stop a press too. It stays after the
    // release, until the next press.
    bool caught = false;
    Ref<Control> control;
    Ref<ScrollList> list;
    Vec2 start{0};
    Vec2 last{0};
    bool dragging = false;
} gesture;

template <class Visit>
void walkScreen(const Visit& visit) {
    // The clip starts as the screen, so nothing beyond its edge is hit.
    for (const Canvas* canvas : shownScreenCanvases()) walkCanvas(canvas->object(), {.clip = Screen::rect()}, visit);
}

Control* controlOf(const Drawable* hit) {
    // Looked up on the object that was hit, so a picture on a button's object leads to the button.
    Control* control = hit ? hit->object().get<Control>() : nullptr;
    return control && control->enabled() && control->interactable ? control : nullptr;
}

ScrollList* listOf(const Drawable* hit) {
    // Sought up the parents, so a press on a button inside a list can still become the list's
    // drag.
    return hit ? hit->object().getInParents<ScrollList>() : nullptr;
}

void letGo(bool tapped) {
    // Emptied before the call, so a press brings at most one `pointerUp`, however often this runs.
    if (Control* control = std::exchange(gesture.control, {})) control->pointerUp(tapped);
}

void press(Vec2 point) {
    const Drawable* under = hit(point);
    gesture = {under != nullptr, controlOf(under), listOf(under), point, point};
    // The old field ends its editing before `pointerDown` lets another take the keyboard. A press
    // on the same field keeps it.
    if (InputField* field = InputField::focused(); field && field != gesture.control.get()) field->endEditing();
    if (gesture.control) gesture.control->pointerDown();
}

void hold(Vec2 point) {
    constexpr float DragThreshold = 10;
    if (!gesture.list || !gesture.list->canScroll()) return;
    // A smaller move still counts as a tap. `last` stays at the press until then, so the first
    // drag covers the whole way: from 100 to 112 it is 12.
    if (!gesture.dragging && glm::distance(point, gesture.start) < DragThreshold) return;
    gesture.dragging = true;
    gesture.list->drag(point - std::exchange(gesture.last, point));
    // Scrolling takes the press from the control, which is released without a click.
    letGo(false);
}

void dispatch() {
    const Vec2 point = Input::pointer();
    if (Input::pressed()) {
        press(point);
    } else if (Input::held()) {
        hold(point);
    } else if (Input::released()) {
        // Tests what is on top now: if the pointer has left the control or something covers it,
        // the control is released without a tap.
        letGo(gesture.control && controlOf(hit(point)) == gesture.control.get());
    }
    if (Input::wheel() == 0) return;
    if (ScrollList* list = listOf(hit(point))) list->turnWheel(Input::wheel());
}

std::optional<Vec2> pointThatReaches(const Control& control, const Rect& shown) {
    // The centre comes first; the others find controls whose middle is covered.
    for (const Vec2 fraction : {Anchor::Center, {0.25f, 0.5f}, {0.75f, 0.5f}, {0.5f, 0.2f}, {0.5f, 0.8f}}) {
        if (controlOf(hit(shown.at(fraction))) == &control) return shown.at(fraction);
    }
    return std::nullopt;
}

}  // namespace

Drawable* hit(Vec2 point) {
    Drawable* topmost = nullptr;
    walkScreen([&](Drawable& drawable, const PaintState& state) {
        // The clip is in world coordinates, but a drawable tests points in its own, hence `undo`.
        // Later matches lie higher, so the last one wins.
        if (state.clip.contains(point) && drawable.catchesPointer(drawable.object().world().undo(point)))
            topmost = &drawable;
    });
    return topmost;
}

bool isUnderPointer() {
    return hit(Input::pointer()) != nullptr;
}

bool pressWasCaught() {
    return gesture.caught;
}

std::vector<Reachable> reachableControls() {
    std::vector<std::pair<Control*, Rect>> candidates;
    walkScreen([&](Drawable& drawable, const PaintState& state) {
        auto* control = dynamic_cast<Control*>(&drawable);
        const Rect rect = drawable.object().worldRect();
        // Cut to the clip, so that the points tried lie in the visible part.
        if (control && rect.overlaps(state.clip)) candidates.emplace_back(control, rect.clippedTo(state.clip));
    });
    std::vector<Reachable> reachable;
    // Tested only after the walk: `hit` walks again, and that refills the canvas list which the
    // first walk would still be reading.
    for (const auto& [control, shown] : candidates) {
        if (const auto point = pointThatReaches(*control, shown)) reachable.push_back({control, *point});
    }
    return reachable;
}

std::vector<Text*> visibleTexts() {
    std::vector<Text*> texts;
    walkScreen([&](Drawable& drawable, const PaintState& state) {
        auto* text = dynamic_cast<Text*>(&drawable);
        // A text with a colour of its own still counts as hidden when the inherited tint fades it
        // to nothing.
        if (text && text->color.a * state.tint.a > 0 && text->object().worldRect().overlaps(state.clip) &&
            !text->plainText().empty()) {
            texts.push_back(text);
        }
    });
    return texts;
}

void step() {
    guarded(typeid(Control), dispatch);
}

}  // namespace platform::Interface

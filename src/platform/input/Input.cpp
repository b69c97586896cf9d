/*
 * Turns a queue of posted events into per-frame state. step() wipes the previous frame's edges,
 * wheel, key and text, then applies events from the front until one would clash with what the
 * frame already holds. That event and all behind it wait for a later frame, so their order is
 * kept. The query functions read the variables that step() leaves behind.
 */
#include "platform/input/Input.h"

#include <algorithm>
#include <deque>
#include <optional>
#include <vector>

namespace platform::Input {

namespace {

using Kind = InputEvent::Kind;

std::deque<InputEvent> queue;

Vec2 pointerPosition{-1};
/// The mouse or the finger that holds the pointer down.
std::optional<int> holder;
bool pressEdge = false;
bool releaseEdge = false;
bool fromTouch = false;
float notches = 0;
std::vector<Touch> fingers;
std::optional<Key> key;
std::string text;

Touch* touchOf(int finger) {
    const auto found = std::ranges::find(fingers, finger, &Touch::finger);
    return found == fingers.end() ? nullptr : &*found;
}

/// Whether the event would hide or move an edge that this frame has already.
bool mustWait(const InputEvent& event) {
    switch (event.kind) {
        // Text may join text, but a key shares a frame with neither a key nor text. Typing "a",
        // "b" and then Return gives "ab" in one frame and Return in the next, so Return acts on
        // the complete text.
        case Kind::Key: return key || !text.empty();
        case Kind::Text: return key.has_value();
        case Kind::Wheel: return false;
        default: break;
    }
    const Touch* touch = touchOf(event.finger);
    // After a press or release even a move has to wait, or it would shift the pointer away from
    // where the edge happened. The touch test does the same for fingers that do not hold the
    // pointer.
    return pressEdge || releaseEdge ||
           (touch && (touch->phase == Touch::Phase::Began || touch->phase == Touch::Phase::Ended));
}

void press(const InputEvent& event) {
    if (event.finger != InputEvent::Mouse && !touchOf(event.finger)) {
        fingers.push_back({event.finger, event.position, Touch::Phase::Began});
    }
    // A further finger is listed as a touch but cannot take the pointer from its holder.
    if (holder) return;
    holder = event.finger;
    fromTouch = event.finger != InputEvent::Mouse;
    pointerPosition = event.position;
    pressEdge = true;
}

void move(const InputEvent& event, Touch::Phase phase) {
    if (Touch* touch = touchOf(event.finger)) *touch = {event.finger, event.position, phase};
    // While nothing holds the pointer, only the mouse moves it.
    if (holder.value_or(InputEvent::Mouse) == event.finger) pointerPosition = event.position;
}

void release(const InputEvent& event) {
    // This records the final position before the holder is let go. The ended touch stays listed
    // until the next step(), so that this frame can see it.
    move(event, Touch::Phase::Ended);
    if (holder != event.finger) return;
    holder.reset();
    releaseEdge = true;
}

void apply(const InputEvent& event) {
    switch (event.kind) {
        case Kind::Press: return press(event);
        case Kind::Move: return move(event, Touch::Phase::Moved);
        case Kind::Release: return release(event);
        case Kind::Wheel:
            notches += event.notches;
            if (!holder) fromTouch = false;
            break;
        case Kind::Key: key = event.key; break;
        case Kind::Text: text += event.text; break;
    }
}

}  // namespace

Vec2 pointer() {
    return pointerPosition;
}

bool pressed() {
    return pressEdge;
}

bool held() {
    return holder.has_value();
}

bool released() {
    return releaseEdge;
}

float wheel() {
    return notches;
}

bool usesTouch() {
    return fromTouch;
}

std::span<const Touch> touches() {
    return fingers;
}

bool struck(Key which) {
    return key == which;
}

void consume(Key which) {
    if (key == which) key.reset();
}

const std::string& typed() {
    return text;
}

void post(InputEvent event) {
    queue.push_back(std::move(event));
}

void step() {
    pressEdge = releaseEdge = false;
    notches = 0;
    key.reset();
    text.clear();
    // Ended touches must go before the rest are marked stationary, which would otherwise erase the
    // sign that they had ended.
    std::erase_if(fingers, [](const Touch& touch) { return touch.phase == Touch::Phase::Ended; });
    for (Touch& touch : fingers) touch.phase = Touch::Phase::Stationary;

    for (; !queue.empty() && !mustWait(queue.front()); queue.pop_front()) apply(queue.front());
}

}  // namespace platform::Input

/*
 * Shows short messages one after another. showToast passes each to a single Toaster, which queues
 * it and runs one routine until the queue is empty; the next message starts the routine afresh.
 */
#include "sdk/local/Toast.h"

#include <deque>

#include "platform/motion/Tween.h"
#include "platform/scene/App.h"
#include "sdk/local/Sheet.h"

namespace zephrun::sdk {

namespace {

// Sheets count up by one from System, so a hundred of them can be open before one reaches this
// order.
constexpr int AboveSheets = CanvasOrder::System + 100;
// Both positions are offsets from the top edge, where negative is down.
constexpr Vec2 Size{520, 80}, Hidden{0, 60}, Shown{0, -150};
constexpr Seconds SlideTime = 0.3s, ReadingTime = 3s;

struct Message {
    std::string icon, title, text;
};

class Toaster : public Component {
public:
    void add(Message message) {
        waiting_.push_back(std::move(message));
        // A running routine finds the new message by itself; a second one would show two toasts at
        // once and pop the queue twice.
        if (!showing_.running()) showing_ = startRoutine(showAll());
    }

private:
    Object& build(const Message& message) {
        Object& toast = sheetBox(object(), at(Anchor::Top, Hidden, Size), Sheet::Ink.withAlpha(0.95f));
        picture(toast, message.icon, at(Anchor::Left, {46, 0}, {60, 60}));
        sheetText(toast, at({36, 19}, {420, 28}), 23, message.title, Anchor::Left).color = Theme::Highlight;
        sheetText(toast, at({36, -15}, {420, 40}), 20, message.text, Anchor::Left).color = Colors::White;
        return toast;
    }

    Routine showAll() {
        // A message stays at the front while it is on show and is popped only after its toast is
        // destroyed. Each takes 0.3 + 3 + 0.3 = 3.6 seconds. A pause holds back the next toast,
        // not one already built.
        for (; !waiting_.empty(); waiting_.pop_front()) {
            while (App::isPaused()) co_await nextFrame();
            Object& toast = build(waiting_.front());
            co_await slideTo(toast, Shown, SlideTime).ease(Ease::OutBack).unscaled();
            co_await realTime(ReadingTime);
            co_await slideTo(toast, Hidden, SlideTime).unscaled();
            toast.destroy();
        }
    }

    std::deque<Message> waiting_;
    RoutineHandle showing_;
};

}  // namespace

void showToast(std::string icon, std::string title, std::string text) {
    static Ref<Toaster> toaster;
    // Made at the first message, and again should the old one have been destroyed.
    if (!toaster) {
        toaster = screenCanvas(Object::root(), "Toasts", AboveSheets).object().add<Toaster>();
        toaster->object().keepAcrossScenes();
    }
    toaster->add({std::move(icon), std::move(title), std::move(text)});
}

}  // namespace zephrun::sdk

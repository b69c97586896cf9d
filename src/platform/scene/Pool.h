#pragma once

#include <algorithm>
#include <vector>

#include "platform/scene/Template.h"

namespace platform {

/// Idle, hidden components made from one template, so that short-lived effects are never made or destroyed in play.
template <class T>
class Pool {
public:
    Template<T> source;

    size_t size() const { return idle_.size(); }

    /// Makes `count` more under the parent, one at the end of each frame. The pool must outlive the routine.
    Routine fill(Ref<Object> parent, int count) {
        for (int i = 0; i < count; ++i) {
            idle_.push_back(make(*parent));
            co_await endOfFrame();
        }
    }

    /// The one that has been idle longest, or a new one under the parent. It is still hidden.
    T& take(Object& parent) {
        std::erase_if(idle_, [](const Ref<T>& item) { return !item; });
        if (idle_.empty()) return make(parent);
        T& item = *idle_.front();
        idle_.erase(idle_.begin());
        return item;
    }

    /// Hides the item and keeps it for later. Giving it back twice is harmless.
    void giveBack(T& item) {
        item.object().setActive(false);
        const auto same = [&item](const Ref<T>& other) { return other.get() == &item; };
        if (std::none_of(idle_.begin(), idle_.end(), same)) idle_.push_back(item);
    }

private:
    T& make(Object& parent) {
        const Assembly assembly;
        T& item = source.instantiate(&parent);
        item.object().setActive(false);
        return item;
    }

    std::vector<Ref<T>> idle_;
};

}  // namespace platform

#pragma once

#include <functional>

#include "core/base/Runtime.h"

namespace zephrun {

/// Holds at most one listener, which ends with its owner.
template <class... Args>
class ListenerSlot {
public:
    using Listener = std::function<void(Args...)>;

    /// Replaces the one held.
    void set(const Tracked& owner, Listener listener) {
        owner_ = owner;
        listener_ = std::move(listener);
    }

    /// Leaves another owner's listener alone.
    void remove(const Tracked& owner) {
        if (owner_.get() == &owner) *this = {};
    }

    void tell(Args... args) const {
        // A copy, as the listener may replace itself.
        const Listener listener = listener_;
        if (owner_) listener(args...);
    }

private:
    Ref<const Tracked> owner_;
    Listener listener_;
};

using ProfilePicDelegate = std::function<void(Sprite)>;
using FriendsFetchCallback = std::function<void()>;

}  // namespace zephrun

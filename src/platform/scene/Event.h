#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "platform/scene/Ref.h"

namespace platform {

/// Tells any number of listeners. Each owner has at most one, and it ends with its owner.
template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    void add(const Tracked& owner, Listener listener) {
        remove(owner);
        entries_.push_back({owner, std::move(listener)});
    }

    void remove(const Tracked& owner) {
        std::erase_if(entries_, [&owner](const Entry& entry) { return !entry.owner || entry.owner == &owner; });
    }

    bool hasListeners() const {
        return std::any_of(entries_.begin(), entries_.end(), [](const Entry& entry) { return entry.owner.get(); });
    }

    /// Listeners may add and remove listeners; one removed meanwhile is not told.
    void raise(Args... args) const {
        if (entries_.size() == 1) return tell(Entry(entries_.front()), args...);
        for (const Entry& entry : std::vector<Entry>(entries_)) tell(entry, args...);
    }

private:
    struct Entry {
        Ref<const Tracked> owner;
        Listener listener;
    };

    void tell(const Entry& entry, Args&... args) const {
        const auto same = [&entry](const Entry& other) { return other.owner.get() == entry.owner.get(); };
        if (entry.owner && std::any_of(entries_.begin(), entries_.end(), same)) entry.listener(args...);
    }

    std::vector<Entry> entries_;
};

}  // namespace platform

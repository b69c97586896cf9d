#pragma once

#include <vector>

#include "platform/scene/Ref.h"

namespace platform {

/// All things of one kind that the frame visits. They leave by being destroyed, and may join during a visit.
template <class T>
class Roster {
public:
    void add(T& member) { members_.emplace_back(member); }

    template <class Visit>
    void forEach(Visit&& visit) {
        if (visits_++ == 0) std::erase_if(members_, [](const Ref<T>& member) { return !member; });
        for (size_t i = 0; i < members_.size(); ++i) {
            if (T* member = members_[i]) visit(*member);
        }
        --visits_;
    }

private:
    std::vector<Ref<T>> members_;
    int visits_ = 0;
};

}  // namespace platform

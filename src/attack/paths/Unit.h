#pragma once

#include "attack/paths/PathRequestManager.h"

namespace zephrun {

/// Keeps a path from its object to a target up to date.
class Unit : public Component {
public:
    Ref<Object> target;
    PathRequestManager::Path path;

protected:
    void onStep() override {
        if (!target) return;
        const auto keep = [self = Ref(this)](ANode*, ANode*, const PathRequestManager::Path& found, bool) {
            if (self) self->path = found;
        };
        PathRequestManager::RequestPath("hhhh", object().position(), target->position(), keep);
    }
};

}  // namespace zephrun

#pragma once

#include "core/base/Runtime.h"
#include "platform/input/Input.h"
#include "platform/scene/Scenes.h"

namespace zephrun {

/// A developer's aid that no shipped scene carries: the R key loads the scene again.
class Reset : public Component {
protected:
    void onStep() override {
        if (Input::struck(Key::R)) Scenes::load(Scenes::current());
    }
};

}  // namespace zephrun

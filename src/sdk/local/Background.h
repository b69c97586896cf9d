#pragma once

#include "platform/scene/Object.h"

namespace zephrun::sdk {

/// Runs a service's routine, whichever scenes come and go.
inline platform::RoutineHandle runInBackground(platform::Routine routine) {
    static platform::Ref<platform::Component> host;
    if (!host) {
        host = platform::Object::create("Local services").add<platform::Component>();
        host->object().keepAcrossScenes();
    }
    return host->startRoutine(std::move(routine));
}

}  // namespace zephrun::sdk

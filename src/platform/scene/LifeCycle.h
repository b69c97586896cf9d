#pragma once

#include "platform/scene/Object.h"

namespace platform {

/// Makes the calls of the components' lives. Internal to the runtime.
class LifeCycle {
public:
    /// The component was added or switched: it hears of it now, or when the Assembly ends.
    static void changed(Component& component);
    static void beginAssembly();
    static void endAssembly();

    static void start();
    static void fixedStep();
    static void step();
    static void lateStep();
    static void pause(bool paused);

    static void doom(Object& object);
    static void destroyDoomed();
    static void destroyScene(bool keptToo);

private:
    static void create(Component& component);
    static void tellSwitch(Component& component);
    static void run(Component::Phase phase, void (Component::*call)());
    static void tellDestroyed(Object& object);
};

}  // namespace platform

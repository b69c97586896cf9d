#pragma once

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

#include "core/base/Runtime.h"

namespace zephrun {

/// Base of the manager components. Like all of the game, the accessor belongs to the main loop.
template <class T>
class Singleton : public Component {
public:
    /// The one in the scene, which ends with its scene; or else a new one that outlives scene changes.
    static T& Instance() {
        if (!_instance || _instance->object().isBeingDestroyed()) _instance = findComponent<T>();
        if (!_instance) {
            // Recorded before it is created, since its creation may ask for the instance.
            const Assembly assembly;
            Object& holder = Object::create("(singleton) " + typeName());
            holder.keepAcrossScenes();
            _instance = holder.add<T>();
        }
        return *_instance;
    }

    /// The one in the scene, or none; never makes one.
    static T* Existing() {
        if (!_instance) _instance = findComponent<T>();
        return _instance;
    }

private:
    static std::string typeName() {
        const std::unique_ptr<char, void (*)(void*)> name(
            abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, nullptr), std::free);
        const std::string full = name.get();
        return full.substr(full.rfind(':') + 1);
    }

    static inline Ref<T> _instance;
};

}  // namespace zephrun

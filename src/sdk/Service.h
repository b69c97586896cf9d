#pragma once

#include <memory>
#include <stdexcept>

namespace zephrun::sdk {

/// Base of the interfaces to what a phone would give. The app installs one implementation of each before the first
/// scene. Every answer comes later, on the main loop.
template <class Interface>
class Service {
public:
    virtual ~Service() = default;

    static Interface& get() {
        if (!installed()) throw std::logic_error("a service was used before it was installed");
        return *installed();
    }
    static void install(std::unique_ptr<Interface> implementation) { installed() = std::move(implementation); }

private:
    static std::unique_ptr<Interface>& installed() {
        static std::unique_ptr<Interface> implementation;
        return implementation;
    }
};

}  // namespace zephrun::sdk

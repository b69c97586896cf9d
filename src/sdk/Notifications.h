#pragma once

#include <chrono>
#include <string>

#include "sdk/Service.h"

namespace zephrun::sdk {

/// Notifications that the device shows after a delay.
class Notifications : public Service<Notifications> {
public:
    virtual void initialise() = 0;
    virtual bool arePermitted() const = 0;
    virtual void openSettings() = 0;
    /// Replaces a waiting one of the same id.
    virtual void schedule(int id, std::chrono::seconds delay, const std::string& title, const std::string& text) = 0;
    virtual void cancelAll() = 0;
};

}  // namespace zephrun::sdk

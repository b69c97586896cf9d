#pragma once

#include "platform/data/Json.h"
#include "platform/scene/Object.h"
#include "sdk/Push.h"

namespace zephrun::sdk {

/// Push messages from our own server, by long polling, and the link that the game was started with.
class LocalPush : public Push {
public:
    /// Holds the token, which opens this device's profiles; only its owner may read it.
    static constexpr const char* TokenFile = "push-token";

    void checkDependencies(std::function<void(Status)> done) override;
    void setHandlers(Handlers handlers) override;
    /// Our server sends to devices only.
    void subscribe(const std::string& /*topic*/) override {}
    /// A desktop asks nobody.
    void requestPermission() override {}

private:
    platform::Routine fetchToken(std::function<void(Status)> done);
    platform::Routine listen();
    void deliver(const platform::Json& messages);

    Handlers handlers_;
    std::string token_;
    /// The highest message id that was delivered.
    int64_t handled_ = 0;

    platform::RoutineHandle listening_;
};

}  // namespace zephrun::sdk

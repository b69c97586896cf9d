#pragma once

#include <functional>
#include <map>
#include <string>

#include "sdk/Service.h"

namespace zephrun::sdk {

/// Push messages, and the links that open the game.
class Push : public Service<Push> {
public:
    enum class Status { Available, Unreachable };
    using Message = std::map<std::string, std::string, std::less<>>;

    struct Handlers {
        std::function<void(const std::string& url)> onLink;
        std::function<void(const Message& data)> onMessage;
        std::function<void(const std::string& token)> onToken;
    };

    /// Finds out whether the service can be used. It may be asked again after a failure.
    virtual void checkDependencies(std::function<void(Status)> done) = 0;
    /// Once it is available: the opening link, the token and then each message arrive. Replaces earlier handlers.
    virtual void setHandlers(Handlers handlers) = 0;
    virtual void subscribe(const std::string& topic) = 0;
    virtual void requestPermission() = 0;
};

}  // namespace zephrun::sdk

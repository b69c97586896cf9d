#pragma once

#include <functional>
#include <string>

#include "sdk/Service.h"

namespace zephrun::sdk {

/// The keeper of the player's achievements.
class GameServices : public Service<GameServices> {
public:
    using Done = std::function<void(bool succeeded)>;

    virtual bool isSignedIn() const = 0;
    virtual void signIn(Done done) = 0;
    /// Unlocking one twice succeeds and changes nothing.
    virtual void unlock(const std::string& key, Done done) = 0;
    virtual void showAchievements() = 0;
};

}  // namespace zephrun::sdk

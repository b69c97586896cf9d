#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "sdk/Service.h"

namespace zephrun::sdk {

/// A social network, and the system's share sheet.
class Social : public Service<Social> {
public:
    struct Login {
        /// False when it was cancelled or failed.
        bool succeeded = false;
        /// No reply of the service came, which says nothing against the sign-in.
        bool unanswered = false;
        std::string userId, accessToken;
    };
    struct Post {
        std::string link, name, caption, description;
    };
    using LoginHandler = std::function<void(const Login&)>;

    /// Restores the sign-in of an earlier run.
    virtual void initialise() = 0;
    /// Empty while nobody is signed in.
    virtual std::string accessToken() const = 0;
    virtual void signIn(const std::vector<std::string>& permissions, LoginHandler done) = 0;
    virtual void refresh(LoginHandler done) = 0;
    virtual void signOut() = 0;
    virtual void fetchFirstName(std::function<void(std::optional<std::string>)> done) = 0;
    /// To the player's own feed.
    virtual void post(const Post& post, std::function<void(bool posted)> done) = 0;
    virtual void share(const std::string& subject, const std::string& text) = 0;
};

}  // namespace zephrun::sdk

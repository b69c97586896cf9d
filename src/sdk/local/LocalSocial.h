#pragma once

#include "platform/data/Json.h"
#include "sdk/Social.h"

namespace zephrun::sdk {

/// Accounts on the game's own server in place of a social network. Posts go to the clipboard.
class LocalSocial : public Social {
public:
    void initialise() override;
    std::string accessToken() const override { return token_; }
    void signIn(const std::vector<std::string>& permissions, LoginHandler done) override;
    void refresh(LoginHandler done) override;
    void signOut() override;
    void fetchFirstName(std::function<void(std::optional<std::string>)> done) override;
    void post(const Post& post, std::function<void(bool posted)> done) override;
    void share(const std::string& subject, const std::string& text) override;

private:
    /// Remembers the token of a good reply.
    Login accept(const platform::Json& reply);

    std::string token_;
};

}  // namespace zephrun::sdk

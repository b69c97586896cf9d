#pragma once

#include <optional>

#include "server/players/Profile.h"

namespace zephrun::server {

/// The changes that a body asks for, checked before anything is touched. What it leaves out stays as it is.
class ProfileUpdate {
public:
    explicit ProfileUpdate(const Field& body);

    void applyTo(Profile& profile) const;
    /// The account that the body names, once its access token has proved it.
    /// None when the body names none, or the one that is known already.
    std::optional<int64_t> provenAccount(Call& call, int64_t known) const;
    /// Whether this is the save with which the game ends an attack that won nothing.
    bool mayEndAttack() const { return energies_ && defences_; }

private:
    std::optional<std::string> name_;
    std::optional<int> avatar_;
    std::optional<double> coins_;
    std::optional<double> energies_;
    std::optional<bool> doNotAttack_;
    std::optional<int64_t> shieldedUntil_;
    std::optional<Placements> placements_;
    std::optional<Defences> defences_;
    Json kept_;
    std::string socialId_;
    std::string accessToken_;
};

/// Every kind of save.
Json updateProfile(Call& call);

}  // namespace zephrun::server

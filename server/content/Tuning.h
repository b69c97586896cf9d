#pragma once

#include <array>
#include <set>
#include <string>

#include "server/Vocabulary.h"

namespace zephrun::server {

/// What a designer or the server's keeper decides: the game's configuration, prices and rewards.
struct Tuning {
    using ByKind = std::array<double, BuildingKinds>;

    /// Throws at any mistake. Without a "Version", the configuration asks for that of this build.
    static Tuning read(const Json& json);
    /// Reads the file, then takes single values from the second if that exists. Throws on any mistake in either.
    static Tuning load(const std::string& path, const std::string& overridesPath);

    /// The price and reward members of a profile reply.
    Json economyAt(int level) const;
    double minRaidCoinsAt(int level) const;

    /// The "config" block, less the bundles' hashes.
    Json config;
    int lastLevel = 0;
    int64_t giftWait = 0;
    std::set<UserId> blockedUserIds;
    /// The server cannot tell where players are, so all share this one.
    std::string country;

    double startCoins = 0;
    double startEnergies = 0;
    int64_t startGiftBoxes = 0;

    // Amounts are those of level 1, and are multiplied by their growth for each level above.
    ByKind firstPrice{};
    std::array<double, BuildingsPerKind> priceFactorByCount{};
    double repairShare = 0;
    double priceGrowth = 0;

    ByKind destroyReward{};
    double objectiveBonus = 0;
    double perfectRaidBonus = 0;
    double timeBonus = 0;
    double minRaidCoins = 0;
    double rewardGrowth = 0;

    /// How often an attack on a village with enough coins is a raid.
    double raidChance = 0;
};

}  // namespace zephrun::server

#pragma once

#include <set>

#include "formats/AchievementList.h"
#include "sdk/GameServices.h"

namespace zephrun::sdk {

/// Keeps the achievements in the data folder, announces each with a toast, and lists them on a sheet.
class LocalGameServices : public GameServices {
public:
    explicit LocalGameServices(AchievementList list) : list_(std::move(list)) {}

    bool isSignedIn() const override { return signedIn_; }
    void signIn(Done done) override;
    void unlock(const std::string& key, Done done) override;
    void showAchievements() override;

private:
    void load();
    bool store(const std::string& key);

    AchievementList list_;
    std::set<std::string> unlocked_;
    bool signedIn_ = false;
};

}  // namespace zephrun::sdk

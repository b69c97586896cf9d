#pragma once

#include <functional>
#include "core/base/Singleton.h"
#include "core/records/ListenerSlot.h"

namespace zephrun {

/// The village's once-a-second clock for all that the player earns by waiting. It only decides; its two receivers
/// hand the rewards out.
class RewardTimeChecker : public Singleton<RewardTimeChecker> {
public:
    using Hours = std::chrono::duration<double, std::ratio<3600>>;
    /// Takes the time since the game was last opened.
    using TimeRewardCallback = std::function<void(std::chrono::milliseconds away)>;
    /// Takes the energies to grant, 0 when none are due.
    using EnergiesGifingCallback = std::function<void(int enegyToGift)>;

    /// A low and a high number of hours each. They always hold two numbers: a window that the configuration leaves
    /// short gets bounds that no time meets.
    static inline std::vector<double> First_Reward_Time{8, 12}, Second_Reward_Time{12, 48}, Third_Reward_Time{48, 128};
    static inline bool dailyBonusAvailable = false;
    /// The lucky wheel is to open by itself, once.
    static inline bool isShownLuckyWheel = false;

    /// Takes the "TimeRewardConstants" block.
    static void setConfig(const Json& config);

    /// Each slot holds one receiver, which ends with its owner.
    void addTimeRewardCallback(const Tracked& owner, TimeRewardCallback receiver) {
        timeRewadCallback.set(owner, std::move(receiver));
    }
    void addEnergiesCallback(const Tracked& owner, EnergiesGifingCallback receiver) {
        eneryCallback.set(owner, std::move(receiver));
    }
    void removeTimeRewardCallback(const Tracked& owner) { timeRewadCallback.remove(owner); }
    void removeEnergiesCallback(const Tracked& owner) { eneryCallback.remove(owner); }

    bool IsStarted() const { return isStarted; }
    void startTimer();

    static void checkDailyBonus();
    static void restartTimerDailyBonus();
    /// The countdown to the next daily bonus; empty while it is available.
    static std::string getDailyBonusTimeString();
    /// The minutes to the next energy count from now.
    static void restartTimerEnergy();
    void checkEnergyReward();
    void checkTimeReward();
    static void checkInviteRewads();

private:
    Routine run();
    void tick();
    static int energiesDue();

    ListenerSlot<int> eneryCallback;
    ListenerSlot<std::chrono::milliseconds> timeRewadCallback;
    bool isStarted = false;
    bool isRewardGiven = false;
};

}  // namespace zephrun

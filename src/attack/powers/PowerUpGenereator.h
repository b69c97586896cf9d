#pragma once

#include <array>

#include "attack/powers/INGAME_GIFT.h"
#include "attack/powers/POWER.h"
#include "core/base/Singleton.h"

namespace zephrun {

struct PowerIconData {
    Sprite icon;
    POWER powerType;
};

/// Places power boxes, chooses their gifts and runs the powers.
class PowerUpGenereator : public Singleton<PowerUpGenereator> {
public:
    static constexpr int PowerCount = 5;
    static inline int64_t gift_Energy = 1, gift_Coins_1 = 100, gift_Coins_2 = 500, gift_Coins_3 = 1000;

    static void setCalculatedCoinsAsPerXp(int64_t coins1, int64_t coins2, int64_t coins3);
    static std::string getPowerNameString(POWER power);

    std::vector<PowerIconData> giftIcons;
    std::array<int64_t, PowerCount> powerUsedCount{};
    /// The bag: the gifts still to be drawn, first drawn first.
    std::vector<int> giftsList;

    /// Schedules the attack's one free box.
    void GeneratePowerAutoMatic();
    void stopPOwerUpRutine() { powerUpRutine.stop(); }
    /// Places a box near the tornado.
    void generatePower();
    /// Sends the gift of the box opened at that world point to the panel.
    void startGifting(Vec2 pos);
    INGAME_GIFT getGift();

    void startPower(POWER power) { startRoutine(startPowerEffect(power)); }
    Sprite getPowerIcon(POWER gift) const;

    void loadGiftsArray();
    void saveGiftsArray() const;
    void loadPowerUsedCount();
    void savePowerUsedCount() const;

protected:
    void onStart() override;

private:
    Routine genertePowerRutine(float sec);
    Routine startPowerEffect(POWER power);
    void countUse(POWER power);

    RoutineHandle powerUpRutine;
};

}  // namespace zephrun

#pragma once

#include "core/base/Singleton.h"
#include "services/achievements/ACHIVEMENT_DATA.h"

namespace zephrun {

/// Signs in to the device's game services and reports achievements there.
class GooglePlaySericesHandler : public Singleton<GooglePlaySericesHandler> {
public:
    std::vector<ACHIVEMENT_DATA> achivements;

    /// From the menu it also opens the achievements screen.
    void login(bool fromMenu);
    /// Completes the ladder's next tier when the value reaches it; never more than one.
    void unlockAchivement(ACHIVEMENT_ID id, int64_t value);
    ACHIVEMENT_DATA* getAchivement(ACHIVEMENT_ID id);
    void loadAchivementsData();
    void saveAchivementsData() const;

protected:
    void onStart() override;
};

}  // namespace zephrun

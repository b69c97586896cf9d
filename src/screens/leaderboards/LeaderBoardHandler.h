#pragma once

#include "screens/common/PopupPage.h"
#include "screens/leaderboards/LEADERBOARD_ID.h"
#include "screens/leaderboards/LeaderBoardItemData.h"

namespace zephrun {

class LeaderBoardItem;

/// Shows the best players and the player's own neighbours, worldwide or in the player's country.
class LeaderBoardHandler : public Closable<LeaderBoardHandler> {
public:
    static inline LEADERBOARD_ID selectedTab = LEADERBOARD_ID::GLOBAL;

    Ref<Object> loading, refresh;
    std::vector<Ref<LeaderBoardItem>> leaderboardItems;
    Ref<Animator> tabAnimator;
    Ref<Text> titleText, countryTabText, countryTabText1, GlobalTabText, GlobalTabText1;

    static void openLeaderBoard(LEADERBOARD_ID id);
    void switchTab(int id);
    void refreshTab() { toggleTab(); }
    /// Shows the entries, or the retry button when there are none. `tabChanged`: the answer came too late.
    void responceDone(std::vector<LeaderBoardItemData> data, bool tabChanged);

protected:
    void onShow() override;
    void onHide() override { clearRows(); }

private:
    void toggleTab();
    void clearRows();
    Routine fillRows();

    std::vector<LeaderBoardItemData> itemsData;
    RoutineHandle filling_;
};

}  // namespace zephrun

/*
 * Loads one leaderboard at a time and reveals its rows one after another. Opening, switching and
 * refreshing all go through toggleTab, which clears the rows, shows the loading sign and sends a
 * request with a LeaderboardCallback. The reply comes back through responceDone, which stores the
 * entries and starts fillRows. The class-wide selectedTab is also what the callback checks to
 * recognise a late answer.
 */
#include "screens/leaderboards/LeaderBoardHandler.h"

#include "backend/requests/HttpRequestHandler.h"
#include "core/base/AnimatorConstants.h"
#include "core/mainscreen/UIHandler.h"
#include "core/records/PlayerProfile.h"
#include "core/text/StringConstants.h"
#include "platform/motion/Animator.h"
#include "platform/ui/Text.h"
#include "screens/leaderboards/LeaderBoardItem.h"
#include "screens/leaderboards/LeaderboardCallback.h"

namespace zephrun {

void LeaderBoardHandler::openLeaderBoard(LEADERBOARD_ID id) {
    selectedTab = id;
    UIHandler::Instance().ShowPage(PAGE::LeaderBoardUI);
}

void LeaderBoardHandler::onShow() {
    titleText->setText(StringConstants::leaderboardsText);
    setTexts({countryTabText, countryTabText1}, StringConstants::Country);
    setTexts({GlobalTabText, GlobalTabText1}, StringConstants::Global);
    toggleTab();
}

void LeaderBoardHandler::clearRows() {
    // Stopped before the rows are hidden; a routine still running would go on showing them.
    filling_.stop();
    hideRows(leaderboardItems);
}

void LeaderBoardHandler::switchTab(int id) {
    selectedTab = static_cast<LEADERBOARD_ID>(id);
    toggleTab();
}

void LeaderBoardHandler::toggleTab() {
    tabAnimator->setInteger(AnimatorConstants::State, static_cast<int>(selectedTab));
    loading->setActive(true);
    refresh->setActive(false);
    clearRows();
    const bool country = selectedTab == LEADERBOARD_ID::COUNTRY;
    // The callback is given the tab of this request, since selectedTab may have changed by the
    // time the answer comes.
    HttpRequestHandler::Instance().addHttpRequest(
        country ? HTTP_STATE::GET_LEADERBOARD_COUNTRY : HTTP_STATE::GET_LEADERBOARD_GLOBAL,
        std::make_shared<LeaderboardCallback>(*this, selectedTab));
}

void LeaderBoardHandler::responceDone(std::vector<LeaderBoardItemData> data, bool tabChanged) {
    // The selected tab is loading already, or has its own answer, which a late one must not cover.
    if (tabChanged) return;
    // Two refreshes of the same tab bring two valid answers. The second must stop the routine of
    // the first before itemsData, which that routine reads, is replaced.
    clearRows();
    itemsData = std::move(data);
    // With entries, the loading sign stays up until fillRows takes it down a second later.
    loading->setActive(!itemsData.empty());
    refresh->setActive(itemsData.empty());
    if (!itemsData.empty()) filling_ = startRoutine(fillRows());
}

Routine LeaderBoardHandler::fillRows() {
    co_await 1s;
    loading->setActive(false);
    // The shorter list sets the end: 30 entries on 20 rows show the first 20, and with fewer
    // entries the spare rows stay hidden. The tenth row appears about 1.9 seconds after the start,
    // 1 plus 9 times 0.1.
    for (size_t i = 0; i < itemsData.size() && i < leaderboardItems.size(); ++i) {
        leaderboardItems[i]->setData(itemsData[i].userID == PlayerProfile::getInstace().UserId(), itemsData[i]);
        co_await 0.1s;
    }
}

}  // namespace zephrun

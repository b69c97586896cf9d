/*
 * Carries the handler and the requested board from the sending of a request to its reply, where
 * the board is compared with the tab selected by then.
 */
#pragma once

#include "backend/requests/HttpRequestCallback.h"
#include "screens/leaderboards/LeaderBoardHandler.h"

namespace zephrun {

/// Receives the answer for one tab of the leaderboards.
class LeaderboardCallback : public HttpRequestCallback {
public:
    LeaderboardCallback(LeaderBoardHandler& handler, LEADERBOARD_ID board) : Callback(handler), id(board) {}

    void ResponceCallBack(const Json& reply) override;
    // Goes by userID alone; the other fields may differ.
    static bool IsUserAlreadyAdded(const std::vector<LeaderBoardItemData>& list, const LeaderBoardItemData& entry);

private:
    Ref<LeaderBoardHandler> Callback;
    LEADERBOARD_ID id;
};

}  // namespace zephrun

/*
 * Turns the reply for one leaderboard into a single list without repeats and hands it to the
 * handler. An answer for a tab no longer selected, or for a handler that is not live, is reported
 * as late. A reply that is not Ok gives an empty list, which brings up the retry button.
 */
#include "screens/leaderboards/LeaderboardCallback.h"

#include "protocol/KelpoApiConstants.h"
#include "protocol/ReplyKeys.h"

namespace zephrun {

void LeaderboardCallback::ResponceCallBack(const Json& reply) {
    using Keys = KelpoApiConstants;
    if (!Callback) return;
    if (id != LeaderBoardHandler::selectedTab || !Callback->isLive()) return Callback->responceDone({}, true);

    std::vector<LeaderBoardItemData> entries;
    const auto add = [&entries](const Json& json) {
        LeaderBoardItemData entry;
        entry.setJson(json);
        // An empty object adds nothing. A player in second place already came with the top
        // entries, so the later entry from ATTRIBUTE_mine is dropped and the earlier position
        // stands.
        if (json.size() > 0 && !IsUserAlreadyAdded(entries, entry)) entries.push_back(std::move(entry));
    };
    if (reply[ReplyKeys::Result].asString() == ReplyKeys::Ok) {
        std::ranges::for_each(reply[Keys::ATTRIBUTE_top].items(), add);
        std::ranges::for_each(reply[Keys::ATTRIBUTE_higher].items(), add);
        add(reply[Keys::ATTRIBUTE_mine]);
        std::ranges::for_each(reply[Keys::ATTRIBUTE_lower].items(), add);
    }
    Callback->responceDone(std::move(entries), false);
}

bool LeaderboardCallback::IsUserAlreadyAdded(const std::vector<LeaderBoardItemData>& list,
                                             const LeaderBoardItemData& entry) {
    return std::ranges::find(list, entry.userID, &LeaderBoardItemData::userID) != list.end();
}

}  // namespace zephrun

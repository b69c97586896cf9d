#pragma once

#include "screens/common/PoppingRow.h"

namespace zephrun {

struct LeaderBoardItemData;

/// One row of a leaderboard.
class LeaderBoardItem : public PoppingRow {
public:
    Ref<Text> starCount, rankText, nameText;
    Ref<Image> iconImage, bgImage, medal;
    Color meColor, OutherColor;
    /// For the first places; a medal covers the rank's number.
    std::vector<Sprite> medals;

    void setData(bool isMe, const LeaderBoardItemData& entry);
    void buyPressed();
};

}  // namespace zephrun

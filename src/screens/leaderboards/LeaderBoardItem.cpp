/*
 * Draws one entry into its row, with a medal for the first places and a colour that tells the
 * player's own row from the others, and then makes the row visible.
 */
#include "screens/leaderboards/LeaderBoardItem.h"

#include "backend/pictures/UserPicture.h"
#include "core/sound/SoundManager.h"
#include "platform/data/Numbers.h"
#include "platform/ui/Image.h"
#include "screens/common/ShownName.h"
#include "screens/leaderboards/LeaderBoardItemData.h"

namespace zephrun {

void LeaderBoardItem::setData(bool isMe, const LeaderBoardItemData& entry) {
    // The rank is text; if it is not a number it becomes 0, which earns no medal. With three
    // medals, rank 3 takes medals[2] and rank 4 an empty sprite.
    const size_t place = parseNumber<size_t>(entry.rank).value_or(0);
    medal->sprite = place >= 1 && place <= medals.size() ? medals[place - 1] : Sprite();
    rankText->setText(Text::literal(entry.rank));
    nameText->setText(shownName(entry.userID, entry.name));
    starCount->setText(Text::literal(entry.starCount));
    bgImage->color = isMe ? meColor : OutherColor;
    showUserPicture(*iconImage, entry.userID, entry.avtar, entry.picUrl);
    object().setActive(true);
}

void LeaderBoardItem::buyPressed() {
    SoundManager::Play(SOUND::SOUND_TAP);
}

}  // namespace zephrun

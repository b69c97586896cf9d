#pragma once

namespace zephrun {

/// A screen page, whose object carries the value's name. The negative values are no pages but menu actions.
enum class PAGE {
    EXIT = -3,
    GOOGLE_ACHIVEMENTS,
    None,
    ResultScreen,
    ObjectiveMenu,
    BuildingMenu,
    NotEnoughCoins,
    TopDownMenu,
    WatchVideoPopUP,
    LuckyWheel,
    RaidedPopUp,
    VillageNews,
    NameEditPopUP,
    UserPresentPopup,
    SettingsPopup,
    ShopPopup,
    KeepPlayingPoup,
    InvitePopUP,
    LeaderBoardUI,
    GiftsPopUp,
    InGameGiftsPopUP,
    FacebookLoginIngame,
};

}  // namespace zephrun

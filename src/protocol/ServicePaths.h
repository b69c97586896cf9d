/*
 * Gives the callers of four services constant text to put after a base address; nothing is
 * computed or checked here. Because the constants are inline constexpr, many source files can
 * include them without a clash at link time.
 */
#pragma once

/// Where each service answers, relative to its base address.
namespace zephrun::ServicePaths {

using Path = const char*;

// The back end.
inline constexpr Path InitGame = "Zephrun/services/InitGame.php";
inline constexpr Path LevelUp = "Zephrun/services/XPLevelUpAPI.php";
inline constexpr Path GetObjective = "Zephrun/services/GetObjective.php";
inline constexpr Path GetNewOpponent = "Zephrun/services/GetNewOpponent.php";
// Differs from the path above by its ending alone, so the two requests go to separate scripts and
// cannot stand in for each other.
inline constexpr Path GetNewOpponentRefresh = "Zephrun/services/GetNewOpponentRefresh.php";
inline constexpr Path CallRaided = "Zephrun/services/CallRaided.php";
inline constexpr Path UpdateProfile = "com/kelpo/api/client/profile/UpdateProfile.php";
inline constexpr Path GetProfile = "com/kelpo/api/client/profile/GetProfile.php";
inline constexpr Path DeleteProfile = "com/kelpo/api/client/profile/DeleteProfile.php";
inline constexpr Path SendGift = "com/kelpo/api/client/profile/SendGift.php";
inline constexpr Path ReceiveGifts = "com/kelpo/api/client/profile/ReceiveGifts.php";
inline constexpr Path ConsumeGift = "com/kelpo/api/client/profile/ConsumeGift.php";
inline constexpr Path RegisterForNotifications = "com/kelpo/api/client/social/RegisterOtherUserForNotifications.php";
inline constexpr Path FetchFriends = "com/kelpo/api/client/social/FetchFriendsProfile.php";
inline constexpr Path SendPushNotification = "com/kelpo/api/client/social/SendPushNotification.php";
inline constexpr Path Leaderboard = "com/kelpo/api/client/leaderboard/UpdateAndGetLeaderboard.php";
inline constexpr Path FilteredLeaderboard = "com/kelpo/api/client/leaderboard/UpdateAndGetLeaderboardWithFilter.php";
inline constexpr Path GetCountry = "util/GetCountry.php";

// The analytics service.
inline constexpr Path CreateAnalyticsProfile = "com/kelpo/analyticsnew/client/profile/CreateProfileAnalytics.php";
inline constexpr Path UpdateAnalyticsProfile = "com/kelpo/analyticsnew/client/profile/UpdateOrGetAnalytics.php";
inline constexpr Path CloseSession = "com/kelpo/analyticsnew/client/profile/CloseSession.php";
// The service sees the text in quotes and not the constant's name, so the constant may be renamed
// freely while the path has to stay as the service spells it.
inline constexpr Path UpdateGeneralParameters = "com/kelpo/analyticsnew/client/profile/UpdateGeneralParamaters.php";
inline constexpr Path FireEvent = "com/kelpo/analyticsnew/client/profile/FireEvent.php";
inline constexpr Path ReadSession = "com/kelpo/analyticsnew/client/profile/ReadSession.php";

// The push service, below the setting "pushUrl".
inline constexpr Path PushToken = "token";
// Has no leading slash, so whatever joins it to the base address has to see to the slash between
// them.
inline constexpr Path PushPoll = "poll";

// The accounts service, below the setting "graphUrl". A picture is at the account's id followed by `Picture`.
inline constexpr Path SignIn = "signin";
inline constexpr Path Refresh = "refresh";
inline constexpr Path Me = "me";
// Starts with a slash, unlike the paths above, because it follows an id: the id 42 gives
// "42/picture".
inline constexpr Path Picture = "/picture";

}  // namespace zephrun::ServicePaths

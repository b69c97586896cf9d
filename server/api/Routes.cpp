/*
 * Builds the table that ties each JSON path to its handler, its secret key and its HTTP method.
 * Service::dispatch looks a path up by exact match and checks method and key before it runs the
 * handler, so a row here decides who reaches the code behind it. Rows that name no key or method
 * get the defaults of Route, BackEnd and POST.
 */
#include "server/api/Routes.h"

#include "protocol/ServicePaths.h"
#include "server/api/Site.h"
#include "server/battle/Attacks.h"
#include "server/battle/Opponents.h"
#include "server/players/ProfileRequests.h"
#include "server/players/ProfileUpdate.h"
#include "server/services/Accounts.h"
#include "server/services/Analytics.h"
#include "server/services/Push.h"
#include "server/social/Friends.h"
#include "server/social/Gifts.h"
#include "server/social/Leaderboards.h"

namespace zephrun::server {

const std::vector<Route>& routes() {
    using namespace ServicePaths;
    using enum Route::Key;
    // The folder is a const char*, so it becomes a std::string for the + below to join it with a
    // path.
    static const std::string push = Site::PushFolder;
    static const std::string accounts = Site::AccountsFolder;
    // Built once, on the first call, and C++ makes other threads wait until it is complete. The
    // GET rows take Key::None because parseBody gives a GET an empty object, which carries no key.
    static const std::vector<Route> table{
        {InitGame, startGame},
        {LevelUp, levelUp},
        {UpdateProfile, updateProfile},
        {GetProfile, getProfile},
        {DeleteProfile, deleteProfile},
        {GetCountry, getTimeAndCountry, None, "GET"},

        {GetNewOpponent, getNewOpponent},
        {GetNewOpponentRefresh, buyNewOpponent},
        {RegisterForNotifications, watchOpponents},
        {GetObjective, getObjective},
        {CallRaided, reportAttack},

        {FetchFriends, listFriends},
        {SendGift, sendGift},
        {SendPushNotification, announceGift},
        {ReceiveGifts, listGifts},
        {ConsumeGift, collectGifts},
        {Leaderboard, globalLeaderboard},
        {FilteredLeaderboard, filteredLeaderboard},

        {CreateAnalyticsProfile, createAnalyticsProfile, Analytics},
        {UpdateAnalyticsProfile, openVisit, Analytics},
        {CloseSession, closeVisit, Analytics},
        {UpdateGeneralParameters, resumeVisit, None},
        {FireEvent, recordEvent, Analytics},
        {ReadSession, readVisit, Analytics},

        {push + PushToken, issuePushToken},
        {push + PushPoll, pollMessages},

        {accounts + SignIn, signIn},
        {accounts + Refresh, refreshAccessToken},
        {accounts + Me, describeAccount, None, "GET"},
    };
    return table;
}

}  // namespace zephrun::server

#pragma once

#include "core/base/Singleton.h"
#include "sdk/Push.h"

namespace zephrun {

/// Connects the game to push messages and invite links. The push token starts the session with the back end.
class FCMHandler : public Singleton<FCMHandler> {
public:
    static inline const std::string SHARE_TITLE = "Zephrun";
    static inline const std::string SHARE_MSG =
        "Discover a unique blend of Tornado simulation, city building & Tornado Destruction! \nDownload the game now! ";
    static inline const std::string LEVEL_UP_LINK_TITLE = "I've just complete the";
    static inline const std::string LEVEL_UP_Village = "Village";
    static inline const std::string ATTACK_LINK_TITLE = "I've just attacked my friends village!";
    static inline const std::string RAID_LINK_TITLE = "I've just raided my friends village!";
    static inline const std::string LEVELUP_LINK_CAPTION = "Think you can do better? Play now! ";
    static inline const std::string Attack_LINK_CAPTION = "Click here and join the fun! ";

    /// The start-up reply has been applied: the profile counts every attack that the back end reported before it.
    static inline bool isProfileCurrent = false;

    std::string topic = "TestTopic";

    /// Every road through the first login ends here.
    void CustomStart();
    virtual void OnMessageReceived(const sdk::Push::Message& data);
    virtual void OnTokenReceived(const std::string& token);
    void OnDynamicLink(const std::string& url);
    /// Sends the start-up request.
    void startGame();
    /// The back end opens the stored profile no longer for this device, whose token was lost: back to the first login.
    void startOver();

    /// The player as an inviter, compressed for a link.
    static std::string invitePayload();
    static std::string getCustomInviteUri(std::string_view payload, std::string_view linkType);
    static std::string getCustomRaidUri(std::string_view payload, std::string_view linkType);
    static std::string getCustomAttackUri(std::string_view payload, std::string_view linkType);
    static std::string getCustomLevelUPUri(std::string_view payload, std::string_view linkType);
    /// Opens the share sheet with an invitation.
    static void share();

protected:
    void onDestroy() override;

private:
    void dependenciesChecked(sdk::Push::Status status);

    sdk::Push::Status dependencyStatus = sdk::Push::Status::Unreachable;
    bool isChecking = false;
    bool isRegistered = false;
    bool isStartingOver = false;
};

}  // namespace zephrun

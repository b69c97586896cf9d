#pragma once

#include "core/base/Runtime.h"
#include "core/mainscreen/PAGE.h"

namespace zephrun {

/// The drop-down list of the village's other screens.
class TopDownMenuHandler : public Component {
public:
    static inline Event<> closeEvent;
    static void closeStatic() { closeEvent.raise(); }

    /// What grows and shrinks.
    Ref<Object> list;
    Ref<Object> backImage;
    Ref<Text> menuText;
    /// An entry that the scene leaves out has no label.
    Ref<Text> villageShopText, giftsTextText, attackLogsText, inviteFriendText, dailyBonusText, mapText,
        achivementsText, leaderboardsText, settingsText, QuitTExt;
    Ref<Object> giftsNotfnIcon, attackLogsNotfnIcon, dailyBonusNotfnIcon;
    Ref<Text> revengeNotificationcountText;

    void openPage(int page) { disableOptionMenu(static_cast<PAGE>(page)); }
    void close() { disableOptionMenu(PAGE::None); }
    /// Closes the menu and then opens the page or runs the action.
    void disableOptionMenu(PAGE page);

protected:
    void onEnable() override;
    void onDisable() override { closeEvent.remove(*this); }

private:
    void showBadges();
    void showLabels();
    Routine opening();
    Routine closing(PAGE page);

    RoutineHandle opening_, closing_;
};

}  // namespace zephrun

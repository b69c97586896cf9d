#pragma once

#include "core/base/Runtime.h"
#include "screens/news/NOTIFICATIN_DATA.h"

namespace zephrun {

/// The banner that tells of one attack. The damage is applied as it closes.
class IngameNotificationUI : public Component {
public:
    Ref<Text> text;
    Ref<Image> profileImage;
    Gradient attackGredient, raidGredient;

    void setData(const NOTIFICATIN_DATA& report);
    /// What closing the banner does to the village or the opponent.
    static void apply(const NOTIFICATIN_DATA& report);

protected:
    void onEnable() override { startRoutine(display()); }

private:
    Routine display();
    static void applyToOpponent(const NOTIFICATIN_DATA& report);
    static void applyToPlayer(const NOTIFICATIN_DATA& report);

    NOTIFICATIN_DATA data;
    std::string textToSet;
};

}  // namespace zephrun

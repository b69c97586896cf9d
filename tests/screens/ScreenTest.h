#pragma once

#include "core/mainscreen/UIHandler.h"
#include "core/records/PlayerProfile.h"
#include "support/game/ProxiedGameTest.h"
#include "support/game/Village.h"

namespace support {

/// A test of the pages around the village.
class ScreenTest : public ProxiedGameTest {
protected:
    static PlayerProfile& player() { return PlayerProfile::getInstace(); }
    static PAGE page() { return UIHandler::Instance().currentPage; }

    /// Goes through the top menu, and waits until the page has come in.
    void openFromMenu(const std::string& entry) {
        game.tapWhenReady("Menu");
        game.tapWhenReady(entry);
        game.wait(1.5s);
    }

    void tapAndWait(const std::string& control, Seconds time = 1s) {
        game.tapWhenReady(control);
        game.wait(time);
    }
};

}  // namespace support

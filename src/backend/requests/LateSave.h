#pragma once

#include <functional>

#include "backend/requests/HTTP_STATE.h"
#include "core/base/Singleton.h"

namespace zephrun {

/// Saves the village once more, at its next rest, when the back end's copy has fallen behind.
/// A save carries whole values: one that leaves before the game has counted a raid or a win undoes that on the back
/// end.
class LateSave : public Singleton<LateSave> {
public:
    /// The player has gained something that no request will carry.
    void owe() { isOwed = true; }
    /// Likewise for energies, which neither the village nor the report of an attack carries.
    void oweEnergies() { areEnergiesOwed = true; }
    void noteRequest(HTTP_STATE kind);
    /// Follow the blocking requests by their bodies: a save that a later one has overtaken puts old values back.
    void noteSent(const std::string& body);
    void noteAccepted(HTTP_STATE kind, const std::string& body);
    /// An attack on the player is reported, and will count when its banner closes.
    void noteAttackOnPlayer();
    /// A request that noteRequest saw has its outcome, whatever it is.
    void noteOutcome() { --underWay; }

    /// The game is closing. What is owed goes now, where a save would carry what the player sees; `then` runs once
    /// that has its outcome, or after a short wait.
    void leave(std::function<void()> then);

protected:
    void onLateStep() override;

private:
    struct Unanswered {
        std::string body;
        bool isOvertaken = false;
    };

    Routine leaving(std::function<void()> then);
    /// Gives whether anything went.
    bool sendWhatIsOwed();

    /// Oldest first.
    std::vector<Unanswered> unanswered;
    bool isOwed = false;
    bool areEnergiesOwed = false;
    bool isBannerDue = false;
    int underWay = 0;
    /// On the device's clock.
    int64_t lastSaveMillis = 0, leavingUntil = 0;
};

}  // namespace zephrun

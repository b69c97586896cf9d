#pragma once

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

protected:
    void onLateStep() override;

private:
    struct Unanswered {
        std::string body;
        bool isOvertaken = false;
    };

    /// Oldest first.
    std::vector<Unanswered> unanswered;
    bool isOwed = false;
    bool areEnergiesOwed = false;
    bool isBannerDue = false;
    /// On the device's clock.
    int64_t lastSaveMillis = 0;
};

}  // namespace zephrun

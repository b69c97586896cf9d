/*
 * Reports the player's achievements to the game services and remembers the progress in the
 * preferences. A report looks up its ladder, checks the value against the next tier and, once the
 * service confirms, moves the ladder on and saves. Stored progress is matched to ladders by
 * position, so achivements must be filled before onStart loads it.
 */
#include "services/achievements/GooglePlaySericesHandler.h"

#include <algorithm>
#include "core/records/PlayerProfile.h"
#include "platform/storage/Preferences.h"
#include "sdk/GameServices.h"
#include "services/analytics/AnalyticsData.h"

namespace zephrun {

namespace {

constexpr std::string_view ProgressKey = "achivementsData", CancelledKey = "isUserLoginCanceled";

void storeCancelled(bool cancelled) {
    Preferences::setInt(CancelledKey, cancelled);
    Preferences::save();
}

/// Each wager ladder counts only at its own bet.
bool suitsTheBet(ACHIVEMENT_ID id) {
    // A ladder outside this table passes at any bet; WagerIntermediate passes only while the
    // multiplier is 2.
    constexpr std::pair<ACHIVEMENT_ID, int> Wagers[] = {
        {ACHIVEMENT_ID::WagerNovice, 1}, {ACHIVEMENT_ID::WagerIntermediate, 2}, {ACHIVEMENT_ID::WagerMaster, 3}};
    return std::ranges::all_of(Wagers, [id](const auto& wager) {
        return wager.first != id || wager.second == PlayerProfile::getActualMultipler(true);
    });
}

}  // namespace

void GooglePlaySericesHandler::onStart() {
    loadAchivementsData();
    if (AnalyticsData::FTueComplete()) login(false);
}

void GooglePlaySericesHandler::login(bool fromMenu) {
    // The first automatic sign-in is noted as cancelled before it is tried, so one that never gets
    // an answer stays noted so. An answer overwrites the note.
    if (!fromMenu && !Preferences::has(CancelledKey)) storeCancelled(true);
    auto& services = sdk::GameServices::get();
    if (!services.isSignedIn()) {
        services.signIn([&services, fromMenu](bool succeeded) {
            // Only a call from the menu opens the list; the sign-in at the start stays in the
            // background.
            if (succeeded && fromMenu) services.showAchievements();
            storeCancelled(!succeeded);
        });
    } else if (fromMenu) {
        services.showAchievements();
    }
}

void GooglePlaySericesHandler::unlockAchivement(ACHIVEMENT_ID id, int64_t value) {
    auto& services = sdk::GameServices::get();
    const ACHIVEMENT_DATA* ladder = getAchivement(id);
    if (!services.isSignedIn() || !ladder || !suitsTheBet(id)) return;
    const int index = ladder->currentIndex;
    // An index past the last tier means that the ladder is climbed.
    if (index >= std::ssize(ladder->actualAchivements)) return;
    const CUSTOM_ACHIVEMENT& tier = ladder->actualAchivements[index];
    // One call reports one tier at most. With targets 10 and 50, a value of 60 reports the first,
    // and the second waits for another call.
    if (value < tier.Target || tier.AchivementKey.empty()) return;
    // The answer may come after this object is gone, so it holds a Ref and looks the ladder up
    // anew.
    services.unlock(tier.AchivementKey, [self = Ref(this), id, index](bool succeeded) {
        if (!succeeded || !self) return;
        // Two reports of one tier may be under way; together they must not skip the next.
        int& next = self->getAchivement(id)->currentIndex;
        // Two answers for tier 0 both give 1, where adding one each time would give 2 and pass
        // over tier 1.
        next = std::max(next, index + 1);
        self->saveAchivementsData();
    });
}

// Searches from the back, so the last of several ladders with one id counts. Null when there is
// none.
ACHIVEMENT_DATA* GooglePlaySericesHandler::getAchivement(ACHIVEMENT_ID id) {
    const auto last = std::ranges::find(achivements.rbegin(), achivements.rend(), id, &ACHIVEMENT_DATA::id);
    return last == achivements.rend() ? nullptr : &*last;
}

void GooglePlaySericesHandler::loadAchivementsData() {
    const Json stored = Json::parse(Preferences::getString(ProgressKey)).value_or(Json());
    // Entry by entry, as saveAchivementsData wrote them: reordering the ladders would hand their
    // progress to others. Surplus entries on either side are left alone.
    for (size_t i = 0; i < std::min(stored.items().size(), achivements.size()); ++i) achivements[i].setJson(stored[i]);
}

void GooglePlaySericesHandler::saveAchivementsData() const {
    Json list = Json::array();
    for (const ACHIVEMENT_DATA& ladder : achivements) list.push(ladder.getJson());
    Preferences::setString(ProgressKey, list.dump());
    Preferences::save();
}

}  // namespace zephrun

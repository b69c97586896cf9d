/*
 * Keeps the unlocked achievement keys in a set that mirrors a JSON file. signIn() has to succeed
 * first, because it loads the set from which store() rewrites the whole file. Answers to signIn()
 * and unlock() are posted, so a caller's callback does not run inside its own call.
 */
#include "sdk/local/LocalGameServices.h"

#include <fmt/format.h>

#include "platform/scene/App.h"
#include "sdk/local/Outage.h"
#include "sdk/local/Sheet.h"
#include "sdk/local/Toast.h"
#include "sdk/local/Translation.h"

namespace zephrun::sdk {

namespace {

std::string progressFile() {
    return DataFolder::path("achievements.json");
}

// The target is written with its digits grouped: 12500 becomes 12,500.
std::string goalOf(const AchievementList::Ladder& ladder, const AchievementList::Tier& tier) {
    return translated(ladder.goal, fmt::format("{}", fmt::group_digits(tier.target)));
}

/// A ladder with a star for each tier, and the goal that comes next.
void addRow(Object& list, const AchievementList::Ladder& ladder, size_t done) {
    const bool complete = done == ladder.tiers.size();
    Object& line = sheetBox(list, sized({720, 84}), complete ? Color::hex(0xe1f6d2) : Sheet::Well);
    picture(line, ladder.icon, at(Anchor::Left, {50, 0}, {64, 64}));
    sheetText(line, at({-40, 16}, {440, 32}), 26, translated(ladder.title), Anchor::Left);
    // As done counts the unlocked tiers, it is also the index of the next one: with three tiers
    // and one unlocked, tiers[1] is shown. With all three unlocked there is no tiers[3], so the
    // last goal, tiers[2], stays.
    sheetText(line, at({-40, -17}, {440, 28}), 20, goalOf(ladder, ladder.tiers[complete ? done - 1 : done]),
              Anchor::Left)
        .color = Sheet::FaintInk;
    Layout& stars = row(line, at(Anchor::Right, {-100, 0}, {160, 40}), 2);
    stars.align = Anchor::Right;
    for (size_t tier = 0; tier < ladder.tiers.size(); ++tier) {
        picture(stars.object(), tier < done ? "icon/star" : "icon/star-empty", sized({36, 36})).grey = tier >= done;
    }
}

}  // namespace

void LocalGameServices::signIn(Done done) {
    App::post([this, done] {
        signedIn_ = !hasOutage("achievements");
        // Loading again after a second sign-in does no harm, since the set ignores keys it already
        // holds.
        if (signedIn_) load();
        done(signedIn_);
    });
}

void LocalGameServices::unlock(const std::string& key, Done done) {
    // A key that is already unlocked never reaches store(), which spares a second write and a
    // second toast. During an outage even such a key answers false.
    App::post([this, key, done] { done(!hasOutage("achievements") && (unlocked_.contains(key) || store(key))); });
}

void LocalGameServices::showAchievements() {
    Sheet& sheet = Sheet::open("Achievements", &Sheet::close);
    Object& card =
        sheet.card({800, 640}, translated("Achievements"),
                   translated("{} unlocked. They are kept on this computer only.", std::to_string(unlocked_.size())));
    closeButton(card, [&sheet] { sheet.close(); });
    const ScrollList& list = scrollList(card, at({0, -46}, {760, 508}), 8);
    const auto isUnlocked = [this](const AchievementList::Tier& tier) { return unlocked_.contains(tier.key); };
    for (const auto& ladder : list_.ladders)
        addRow(*list.content, ladder, std::ranges::count_if(ladder.tiers, isUnlocked));
}

void LocalGameServices::load() {
    // A missing file counts as an empty list. One that does not parse is set aside, and the set is
    // left as it was.
    const auto keys = Json::parse(readFile(progressFile()).value_or("[]"));
    if (!keys) return setFileAside(progressFile());
    for (const Json& key : keys->items()) unlocked_.insert(key.asString());
}

bool LocalGameServices::store(const std::string& key) {
    for (const auto& ladder : list_.ladders) {
        const auto tier = std::ranges::find(ladder.tiers, key, &AchievementList::Tier::key);
        if (tier == ladder.tiers.end()) continue;
        // The file is replaced as a whole, so the new key is written together with all earlier
        // ones.
        Json keys = Json::array({key});
        for (const std::string& earlier : unlocked_) keys.push(earlier);
        // The key joins the set only after the write succeeds. Otherwise a later unlock() would
        // report success for something that is not on disk.
        if (!writeFile(progressFile(), keys.dump())) return false;
        unlocked_.insert(key);
        showToast(ladder.icon, translated("Achievement: {}", translated(ladder.title)), goalOf(ladder, *tier));
        return true;
    }
    // A key that belongs to no ladder is reported as a failure and not saved.
    return false;
}

}  // namespace zephrun::sdk

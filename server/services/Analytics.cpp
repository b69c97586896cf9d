/*
 * Appends what the game reports to one table and answers questions about a profile's latest visit
 * from it. Opening, closing and events differ in the kind they are stored under, and record does
 * the writing and trimming for them. A visit has no row of its own: it is whatever follows the
 * profile's newest "open" record.
 */
#include "server/services/Analytics.h"

#include "server/api/Call.h"

namespace zephrun::server {

namespace {

constexpr int RecordsKept = 50'000;
constexpr size_t MaxRecord = 4096;

int64_t profileOf(const Call& call) {
    return call.body[Keys::ATTRIBUTE_USER_ID].whole(0, INT32_MAX);
}

/// Gives the record's id.
int64_t record(Call& call, int64_t profile, const std::string& kind) {
    Json body = call.body.json();
    // The two fields are taken out before the dump, so they neither reach the table nor count
    // towards the size limit.
    body.erase(Keys::ATTRIBUTE_SECRET_KEY);
    body.erase(Keys::ATTRIBUTE_Android_Notification_Id);
    const std::string text = body.dump();
    if (text.size() > MaxRecord) throw ApiError(Status::TooLarge, "the record is too large");
    const int64_t id =
        call.db().insert("INSERT INTO analytics VALUES (NULL, ?, ?, ?, ?)", profile, kind, call.now, text);
    // Trims by id, not by time or profile. Record 50001 removes id 1 and leaves 2 to 50001, and
    // the row just written is outside the range.
    call.db().run("DELETE FROM analytics WHERE id <= ?", id - RecordsKept);
    return id;
}

Json recordOwn(Call& call, const std::string& kind) {
    record(call, profileOf(call), kind);
    return Json::object({{Keys::ATTRIBUTE_USER_ID, profileOf(call)}});
}

}  // namespace

// A profile is named after its first record.
Json createAnalyticsProfile(Call& call) {
    // The profile's number is the row's own id, which is not known until the insert, so 0 holds
    // its place until the update.
    const int64_t id = record(call, 0, "open");
    call.db().run("UPDATE analytics SET profile = id WHERE id = ?", id);
    return Json::object({{Keys::ATTRIBUTE_USER_ID, id}});
}

Json openVisit(Call& call) {
    return recordOwn(call, "open");
}

Json closeVisit(Call& call) {
    return recordOwn(call, "close");
}

Json resumeVisit(Call&) {
    return {};
}

Json recordEvent(Call& call) {
    return recordOwn(call, "event");
}

Json readVisit(Call& call) {
    const int64_t profile = profileOf(call);
    Database& db = call.db();
    // An aggregate gives a row even if no record matches, so value() has something to return. With
    // open 7, events 8 and 9 and close 10, the visit is closed with 2 events; a new open 11 starts
    // again at 0.
    const int64_t opened =
        db.find("SELECT max(id) FROM analytics WHERE profile = ? AND kind = 'open'", profile).value();
    const auto count = [&](const std::string& kind) {
        return db
            .find("SELECT count(*) FROM analytics WHERE profile = ? AND id > ? AND kind = ?", profile, opened, kind)
            .value();
    };
    return Json::object({{"isOpen", opened > 0 && count("close") == 0}, {"events", count("event")}});
}

}  // namespace zephrun::server

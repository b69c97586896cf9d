/*
 * Reads the identity columns of a row and writes them as the JSON members that games receive.
 */
#include "server/players/Identity.h"

#include "protocol/ServicePaths.h"
#include "server/api/Site.h"
#include "server/storage/Rows.h"

namespace zephrun::server {

// A braced list is evaluated from left to right, so the columns must come in the order of the
// fields.
Identity Identity::read(Rows& rows) {
    return {rows.whole(), rows.whole(), rows.text(), rows.integer()};
}

Json Identity::json(const Site& site) const {
    const std::string socialId = account ? std::to_string(account) : "";
    // Built for a guest too, but then left out below.
    const std::string picture = site.baseUrl + Site::AccountsFolder + socialId + ServicePaths::Picture + "?type=large";
    return Json::object({{Keys::ATTRIBUTE_USER_ID, id},
                         {Keys::ATTRIBUTE_name, name},
                         {Keys::ATTRIBUTE_avtar, avatar},
                         {Keys::ATTRIBUTE_fb_id, socialId},
                         {Keys::ATTRIBUTE_picUrl, account ? picture : ""}});
}

}  // namespace zephrun::server

#pragma once

#include <string>
#include <vector>

#include "server/Vocabulary.h"

namespace zephrun::server {

class Call;

/// A path that answers in JSON.
struct Route {
    enum class Key { BackEnd, Analytics, None };

    /// Without the leading "/".
    std::string path;
    /// Returns the reply's members, or throws an ApiError. "Result" is "OK" unless the handler says otherwise.
    Json (*handler)(Call&);
    /// Which secret key the body must carry.
    Key key = Key::BackEnd;
    std::string method = "POST";
};

const std::vector<Route>& routes();

}  // namespace zephrun::server

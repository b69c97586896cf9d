#pragma once

#include "core/util/Util.h"
#include "platform/ui/Text.h"

namespace zephrun {

/// Another player's name, or "Guest" and the id, safe to put into any text.
template <class Id>
std::string shownName(const Id& userId, std::string_view name) {
    return Text::literal(Util::getUserName(userId, name));
}

}  // namespace zephrun

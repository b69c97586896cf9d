#pragma once

#include <exception>
#include <typeinfo>

namespace platform {

void reportEscape(const std::type_info& culprit, const std::exception& error);

/// Makes a call on behalf of the frame: an exception becomes a fault of the culprit, and the frame goes on.
template <class Call>
void guarded(const std::type_info& culprit, Call&& call) {
    try {
        call();
    } catch (const std::exception& error) {
        reportEscape(culprit, error);
    }
}

}  // namespace platform

#pragma once

namespace zephrun {

/// The kind of a request to the analytics service.
enum class ANALYTICS_STATE {
    CREATE_ANALYTICS_PROFILE,
    UPDATE_OR_GET_ANALYTICS_PROFILE,
    CLOSE_SESSION,
    UPDATE_GENERAL_PARAMETERS,
    FIRE_EVENT,
    GET_SESSION_EVENT,
    CLOSE_SESSION_MIDDLE,
};

}  // namespace zephrun

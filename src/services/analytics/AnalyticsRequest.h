#pragma once

#include "core/base/Runtime.h"
#include "services/analytics/ANALYTICS_STATE.h"

namespace zephrun {

/// Sends one request to the analytics service and handles its reply. Nothing is retried or shown to the player.
class AnalyticsRequest : public Component {
public:
    void request(const std::string& url, ANALYTICS_STATE kind, const Json& body);
    void responce(const std::string& text);

private:
    Routine send(std::string url, std::string body);

    ANALYTICS_STATE state = ANALYTICS_STATE::FIRE_EVENT;
};

}  // namespace zephrun

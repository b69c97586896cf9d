#pragma once

#include <functional>
#include <string>

#include "platform/data/Json.h"
#include "sdk/Service.h"

namespace zephrun::sdk {

/// The analytics SDK, whose parameters are all texts.
class Analytics : public Service<Analytics> {
public:
    virtual void start(const std::string& apiKey) = 0;
    virtual void setUserProperty(const std::string& name, const std::string& value) = 0;
    virtual void logEvent(const std::string& name, const platform::Json& parameters) = 0;
};

/// The engine's own analytics, whose parameters keep their types.
class EngineAnalytics : public Service<EngineAnalytics> {
public:
    virtual void customEvent(const std::string& name, const platform::Json& values) = 0;
    virtual void requestAdvertisingId(std::function<void(const std::string& id)> done) = 0;
};

}  // namespace zephrun::sdk

#pragma once

#include <functional>
#include <string>

#include "platform/data/Json.h"
#include "sdk/Service.h"

namespace zephrun::sdk {

/// The analytics SDK, whose parameters are all texts.
class Analytics : public Service<Analytics> {
public:
    /// Hears of the SDK's own notifications. Those with a result answer whether they have dealt with it.
    struct MessagingListener {
        virtual ~MessagingListener() = default;
        virtual bool onReceived(const platform::Json& notification) = 0;
        virtual bool onClicked(const platform::Json& notification) = 0;
        virtual void onCancelled(const platform::Json& /*notification*/) {}
        virtual void onTokenRefreshed(const std::string& /*token*/) {}
        virtual void onOtherSender(const platform::Json& /*notification*/) {}
    };

    virtual void setMessagingListener(std::unique_ptr<MessagingListener> listener) = 0;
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

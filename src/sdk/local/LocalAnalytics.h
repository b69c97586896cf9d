#pragma once

#include "sdk/Analytics.h"

namespace zephrun::sdk {

// Both write a line of JSON for each event into the data folder and send nothing anywhere. A file that has grown to
// MaxEventFileBytes takes the place of the one before it, so two of each are kept.

inline constexpr size_t MaxEventFileBytes = 256 << 10;

/// Writes "analytics-sdk.jsonl".
class LocalAnalytics : public Analytics {
public:
    /// Files send no notifications.
    void setMessagingListener(std::unique_ptr<MessagingListener>) override {}
    void start(const std::string&) override { started_ = true; }
    void setUserProperty(const std::string& name, const std::string& value) override { user_.set(name, value); }
    void logEvent(const std::string& name, const platform::Json& parameters) override;

private:
    bool started_ = false;
    platform::Json user_ = platform::Json::object();
};

/// Writes "analytics-engine.jsonl".
class LocalEngineAnalytics : public EngineAnalytics {
public:
    void customEvent(const std::string& name, const platform::Json& values) override;
    /// A desktop has none, so the answer is empty.
    void requestAdvertisingId(std::function<void(const std::string& id)> done) override;
};

}  // namespace zephrun::sdk

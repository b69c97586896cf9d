#pragma once

#include "sdk/Ads.h"

namespace zephrun::sdk {

/// Shows a short film of our own wherever an advertisement would run.
class LocalAds : public Ads {
public:
    void initialise(const std::string&) override { initialised_ = true; }
    std::shared_ptr<Ad> load(Format format, const std::string& unitId, Listener listener) override;

private:
    bool initialised_ = false;
};

}  // namespace zephrun::sdk

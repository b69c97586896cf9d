#pragma once

#include <functional>
#include <string>

#include "sdk/Service.h"

namespace zephrun::sdk {

/// Advertisements over the whole screen. The game is in the background while one shows.
class Ads : public Service<Ads> {
public:
    enum class Event { Loaded, FailedToLoad, Opening, FailedToShow, EarnedReward, Closed };
    enum class Format { RewardedVideo, Interstitial };
    using Listener = std::function<void(Event)>;

    /// One load, good for one showing. Dropping it before it shows ends its events.
    class Ad {
    public:
        virtual ~Ad() = default;
        virtual bool isLoaded() const = 0;
        /// False when it cannot start. Otherwise it ends with Closed or FailedToShow.
        virtual bool show() = 0;
    };

    virtual void initialise(const std::string& appId) = 0;
    /// No request is directed at children.
    virtual std::shared_ptr<Ad> load(Format format, const std::string& unitId, Listener listener) = 0;
};

}  // namespace zephrun::sdk

/*
 * Plays a trailer where an advertisement would run and reports its course to the listener. load()
 * posts the outcome of loading, show() takes the screen and posts open(), and both the normal
 * close and a failure pass through end(), which frees the screen. One flag shared by all ads keeps
 * two from showing at once.
 */
#include "sdk/local/LocalAds.h"

#include "platform/scene/App.h"
#include "sdk/local/Outage.h"
#include "sdk/local/Trailer.h"

namespace zephrun::sdk {

namespace {

using platform::App::post;

class LocalAd : public Ads::Ad, public std::enable_shared_from_this<LocalAd> {
public:
    LocalAd(Ads::Format format, Ads::Listener listener) : format_(format), listener_(std::move(listener)) {}

    void finishLoading(bool succeeded) {
        loaded_ = succeeded;
        listener_(succeeded ? Ads::Event::Loaded : Ads::Event::FailedToLoad);
    }

    bool isLoaded() const override { return loaded_; }

    bool show() override {
        if (!loaded_ || isScreenTaken) return false;
        // Spent before the trailer starts, so a second show() of the same ad returns false.
        loaded_ = false;
        isScreenTaken = true;
        post([self = shared_from_this()] { self->open(); });
        return true;
    }

private:
    void open() {
        if (hasOutage("video")) return end(Ads::Event::FailedToShow);
        platform::App::setPaused(true);
        listener_(Ads::Event::Opening);
        playTrailer([self = shared_from_this()](bool watched) { self->close(watched); });
    }

    void close(bool watched) {
        // The game is back before it hears of the outcome, so that it asks for the server's time first.
        platform::App::setPaused(false);
        if (watched && format_ == Ads::Format::RewardedVideo) listener_(Ads::Event::EarnedReward);
        end(Ads::Event::Closed);
    }

    void end(Ads::Event event) {
        // Freed before the listener runs, so that it can show another loaded ad from inside the
        // event.
        isScreenTaken = false;
        listener_(event);
    }

    static inline bool isScreenTaken = false;

    Ads::Format format_;
    Ads::Listener listener_;
    bool loaded_ = false;
};

}  // namespace

std::shared_ptr<Ads::Ad> LocalAds::load(Format format, const std::string&, Listener listener) {
    const auto ad = std::make_shared<LocalAd>(format, std::move(listener));
    // The weak reference lets an ad that was dropped before this runs vanish without an event.
    post([this, wanted = std::weak_ptr(ad)] {
        if (const auto ad = wanted.lock()) ad->finishLoading(initialised_ && !hasOutage("ads"));
    });
    return ad;
}

}  // namespace zephrun::sdk

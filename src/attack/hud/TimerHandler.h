#pragma once

#include "core/base/Runtime.h"

namespace zephrun {

/// The attack's countdown. It ends the attack, or first offers a video for more time.
class TimerHandler : public Component {
public:
    static constexpr int BUZZER_TIME = 15;
    /// The video was offered in this attack.
    static inline bool extraTimeGiven = false;

    static TimerHandler& Instance() { return *instance; }
    static TimerHandler* Existing() { return instance; }
    /// 0 during the tutorial.
    static float getRemainingTime();

    float maxTime = 60;
    /// Elapsed seconds; below 0 after a long extra time.
    float currentTime = 0;
    /// Seconds that wait to be granted when the time runs out.
    float extraTimeAdded = 0;

    Ref<Image> progressBar;
    Color normalBarColor, remainingBarColor;
    Ref<Text> timeText, timeLeftText, extraTimeText;
    /// The large 3-2-1. The clock stands while it is enabled.
    Ref<Text> text;
    Ref<AudioSource> source;
    Ref<Object> extraTimeObject, insideObject;

    /// Ends the countdown at once.
    void resetTime();
    /// Grants a new remaining time, and resumes play after a 3-2-1.
    void setCurrentTime(float seconds);
    /// Counts the seconds spent in the background.
    void addCurrentTime(float seconds);
    void addExtraTime(float seconds);
    void callResult();
    void callWatchVideoPopup();

protected:
    // The HUD is hidden until the first attack, but the timer is asked for before that.
    void onAttach() override { instance = this; }
    void onEnable() override;
    void onStep() override;

private:
    void tick();
    void soundBuzzer();
    void showTime();
    void timeUp();
    Routine restart();

    static inline Ref<TimerHandler> instance;
    int timer = 0;
    float result = 1;
    double timePlayed = 0;
};

}  // namespace zephrun

/*
 * Gives tests a fixture that steps the app by hand, feeds it pointer events and, at the end,
 * compares the faults logged meanwhile with the number expected.
 */
#pragma once

#include <gmock/gmock.h>

#include "platform/data/Log.h"
#include "platform/input/Input.h"
#include "platform/scene/App.h"
#include "platform/scene/Template.h"

using namespace platform;
using testing::ElementsAre;

/// An empty scene whose frames the test runs.
struct Stage : testing::Test {
    // The log is still alive while the app shuts down, so callbacks may write to it. Members of
    // derived fixtures are already destroyed by then and must not be touched.
    ~Stage() override {
        App::shutDown();
        EXPECT_EQ(Log::faultCount() - earlierFaults, expectedFaults);
    }

    static void frames(int count) {
        for (int i = 0; i < count; ++i) App::step();
    }
    static void post(InputEvent::Kind kind, Vec2 point) { Input::post({.kind = kind, .position = point}); }
    static void tap(Vec2 point) {
        post(InputEvent::Kind::Press, point);
        post(InputEvent::Kind::Release, point);
        frames(2);
    }

    std::vector<std::string> log;
    int expectedFaults = 0;
    const int earlierFaults = Log::faultCount();
};

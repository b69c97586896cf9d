/*
 * Pins down the order in which components are created, enabled, started, stepped, disabled and
 * destroyed. A probe component logs its callbacks under a name, and the tests compare the whole
 * log, so an extra call fails as surely as a missing one. Other tests follow objects through a
 * change of scene and listeners through the end of their owners. Destruction is completed by a
 * frame, so the tests run one before they expect a reference to be empty.
 */
#include "platform/Stage.h"
#include "platform/scene/Event.h"
#include "platform/scene/Scenes.h"

namespace {

struct Probe : Component {
    Probe(std::vector<std::string>& log, std::string name) : log(log), name(std::move(name)) {}

    void note(const char* what) { log.push_back(name + " " + what); }
    void onCreate() override { note("create"); }
    void onEnable() override { note("enable"); }
    void onStart() override { note("start"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }
    // The note comes first, so the log shows the step even when the function destroys this very
    // object.
    void onStep() override {
        note("step");
        if (step) step();
    }

    std::vector<std::string>& log;
    std::string name;
    std::function<void()> step;
};

using LifeCycle = Stage;

TEST_F(LifeCycle, AComponentIsCreatedWhenItsObjectFirstBecomesActive) {
    Object& parent = Object::create("parent");
    parent.setActive(false);
    // The parent is inactive, so not even the create callback may run yet.
    const Ref<Probe> probe = parent.addChild("child").add<Probe>(log, "a");
    frames(1);
    EXPECT_TRUE(log.empty());

    parent.setActive(true);
    frames(1);
    // Switching off and on between two frames gives a disable and an enable at once, but no second
    // create or start.
    parent.setActive(false);
    parent.setActive(true);
    frames(1);
    parent.destroy();
    // Destroying is put off: the reference holds until the next frame, in which the probe is
    // disabled and destroyed without another step.
    EXPECT_TRUE(probe);
    frames(1);
    EXPECT_FALSE(probe);
    EXPECT_THAT(log, ElementsAre("a create", "a enable", "a start", "a step", "a disable", "a enable", "a step",
                                 "a disable", "a destroy"));
}

TEST_F(LifeCycle, ATemplateIsFilledAndWhollyCreatedBeforeAnythingIsEnabled) {
    const Template<Probe> pair = [this](Object& object) -> Probe& {
        Probe& first = object.add<Probe>(log, "unfilled");
        // The name is set after the component was added, yet the log reads "a create", so creation
        // has to wait until the whole function has returned.
        first.name = "a";
        object.addChild("shown").add<Probe>(log, "b");
        object.addChild("hidden").add<Probe>(log, "c").object().setActive(false);
        return first;
    };
    pair.instantiate();
    EXPECT_THAT(log, ElementsAre("a create", "b create", "a enable", "b enable"));
}

TEST_F(LifeCycle, AStepMayDestroyHideAndCreateOthers) {
    Probe& a = Object::create("a").add<Probe>(log, "a");
    Probe& b = Object::create("b").add<Probe>(log, "b");
    Probe& c = Object::create("c").add<Probe>(log, "c");
    frames(1);
    log.clear();
    // This runs inside a's own step, before those of b and c, which must then get none in this
    // frame. The new d is still started and stepped in it, and the destroy callbacks come after
    // the steps.
    a.step = [&] {
        a.object().destroy();
        b.object().destroy();
        c.object().setActive(false);
        Object::create("d").add<Probe>(log, "d");
    };
    frames(1);
    EXPECT_THAT(log, ElementsAre("a step", "a disable", "b disable", "c disable", "d create", "d enable", "d start",
                                 "d step", "a destroy", "b destroy"));
}

TEST_F(LifeCycle, AnEmptyRefIsAFaultAndTheFrameGoesOn) {
    // Using an empty reference ends this step and is counted as a fault; b, which comes later in
    // the same frame, must still be stepped.
    Object::create("a").add<Probe>(log, "a").step = [] { Ref<Object>()->destroy(); };
    Object::create("b").add<Probe>(log, "b");
    frames(1);
    EXPECT_EQ(log.back(), "b step");
    // The fixture compares this with the faults counted when it is torn down, so without it the
    // test would fail.
    expectedFaults = 1;
}

TEST_F(LifeCycle, OnlyKeptObjectsOutliveAScene) {
    const Ref<Object> kept = Object::create("holder").addChild("kept");
    const Ref<Object> holder = kept->parent();
    // The object is a child of one that goes with the old scene, so it must outlive its own
    // parent.
    kept->keepAcrossScenes();
    Scenes::define("next", [] { Object::create("new"); });
    Scenes::prepare("next");
    // However many frames pass, the prepared scene waits at this progress until activation is
    // allowed.
    frames(30);
    EXPECT_FLOAT_EQ(Scenes::progress(), Scenes::ReadyProgress);
    EXPECT_TRUE(holder);

    Scenes::allowActivation();
    frames(1);
    EXPECT_EQ(Scenes::current(), "next");
    EXPECT_TRUE(kept && !holder && Object::root().find("new"));
}

TEST_F(LifeCycle, AListenerEndsWithItsOwnerAndMayBeRemovedWhileTheEventIsRaised) {
    Event<int> event;
    Object &a = Object::create("a"), &b = Object::create("b"), &c = Object::create("c");
    // The listener of a removes that of b while the event is being raised: b must be skipped and c
    // still reached.
    event.add(a, [&](int) { event.remove(b); });
    event.add(b, [&](int) { log.push_back("b"); });
    event.add(c, [&](int value) { log.push_back("c" + std::to_string(value)); });
    event.raise(1);
    c.destroy();
    frames(1);
    event.raise(2);
    EXPECT_THAT(log, ElementsAre("c1"));
}

}  // namespace
